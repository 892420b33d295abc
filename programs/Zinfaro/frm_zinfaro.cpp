/*
 * A click event of the combo box copies its current text into the label.
 */
#include "frm_zinfaro.h"

FrmZinfaro::FrmZinfaro() : rt::Form(u"frm_zinfaro"_qs)
{
    on(cbo_nomes, rt::event::Click, &FrmZinfaro::cbo_nomes_Click);
}

void FrmZinfaro::cbo_nomes_Click() { lbl_nomes.setCaption(u"Você escolheu "_qs + cbo_nomes.Text()); }
