#include "frm_fendroso.h"

#include "app/application.h"

FrmFendroso::FrmFendroso() : rt::Form(u"frm_fendroso"_qs)
{
    on(txt_nomepaciente, rt::event::Change, &FrmFendroso::txt_nomepaciente_Change);
    on(cmd_sair, rt::event::Click, &FrmFendroso::cmd_sair_Click);
}

// Only an empty name disables the sex; the sex keeps its text while greyed.
void FrmFendroso::txt_nomepaciente_Change()
{
    if (txt_nomepaciente.Text() == u""_qs) {
        lbl_sexo.setEnabled(false);
        txt_sexo.setEnabled(false);
    } else {
        lbl_sexo.setEnabled(true);
        txt_sexo.setEnabled(true);
    }
}

void FrmFendroso::cmd_sair_Click() { rt::End(); }
