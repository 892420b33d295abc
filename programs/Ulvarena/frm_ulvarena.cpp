#include "frm_ulvarena.h"

#include "app/application.h"

FrmUlvarena::FrmUlvarena() : rt::Form(u"frm_ulvarena"_qs)
{
    on(txt_nome, rt::event::Change, &FrmUlvarena::txt_nome_Change);
    on(opt_masculino, rt::event::Click, &FrmUlvarena::opt_masculino_Click);
    on(opt_feminino, rt::event::Click, &FrmUlvarena::opt_feminino_Click);
    on(cmd_ok, rt::event::Click, &FrmUlvarena::cmd_ok_Click);
    on(cmd_cancelar, rt::event::Click, &FrmUlvarena::cmd_cancelar_Click);
}

// Only an empty name disables the sex; a name of blanks still counts as a name.
void FrmUlvarena::txt_nome_Change()
{
    if (txt_nome.Text() == u""_qs) {
        opt_masculino.setEnabled(false);
        opt_feminino.setEnabled(false);
    } else {
        opt_masculino.setEnabled(true);
        opt_feminino.setEnabled(true);
    }
}

// The exams keep their ticks when disabled: nothing here touches a Value.
void FrmUlvarena::opt_masculino_Click()
{
    chk_raiox.setEnabled(true);
    chk_sangue.setEnabled(true);
    chk_espermograma.setEnabled(true);
    chk_gravidez.setEnabled(false);
}

void FrmUlvarena::opt_feminino_Click()
{
    chk_raiox.setEnabled(true);
    chk_sangue.setEnabled(true);
    chk_espermograma.setEnabled(false);
    chk_gravidez.setEnabled(true);
}

void FrmUlvarena::cmd_ok_Click() { rt::End(); }

void FrmUlvarena::cmd_cancelar_Click() { rt::End(); }
