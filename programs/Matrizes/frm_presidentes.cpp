/*
 * Builds a sentence from the clicked box's caption and its new state and shows it in lbl_teste.
 */
#include "frm_presidentes.h"

FrmPresidentes::FrmPresidentes() : rt::Form(u"frm_presidentes"_qs)
{
    on(chk_nome, rt::event::Click, &FrmPresidentes::chk_nome_Click);
}

void FrmPresidentes::chk_nome_Click(short Index)
{
    // Every value other than Checked reads as switched off.
    const QString ending =
        chk_nome(Index).Value() == rt::CheckBox::Checked ? u" foi ativada"_qs : u" foi desativada"_qs;
    lbl_teste.setCaption(u"A opção "_qs + chk_nome(Index).Caption() + ending);
}
