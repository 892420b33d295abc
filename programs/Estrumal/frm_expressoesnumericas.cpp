#include "frm_expressoesnumericas.h"

#include "values/format.h"

FrmExpressoesnumericas::FrmExpressoesnumericas() : rt::Form(u"frm_expressoesnumericas"_qs)
{
    on(txt_numero, rt::event::KeyPress, &FrmExpressoesnumericas::txt_numero_KeyPress);
    on(cmd_executar, rt::event::Click, &FrmExpressoesnumericas::cmd_executar_Click);
}

// The button is open exactly when the last key typed was a digit; the key always goes in.
void FrmExpressoesnumericas::txt_numero_KeyPress(short& KeyAscii)
{
    cmd_executar.setEnabled(KeyAscii >= 48 && KeyAscii <= 57);
}

void FrmExpressoesnumericas::cmd_executar_Click()
{
    lbl_corrency.setCaption(u"Moeda Padrão: "_qs + rt::format(txt_numero.Text(), u"currency"_qs));
    lbl_fixed.setCaption(u"Fixo: "_qs + rt::format(txt_numero.Text(), u"fixed"_qs));
    lbl_standart.setCaption(u"Padrão: "_qs + rt::format(txt_numero.Text(), u"standard"_qs));
    lbl_percent.setCaption(u"Por Cento: "_qs + rt::format(txt_numero.Text(), u"percent"_qs));
}
