#include "frm_expressoesdatahora.h"

#include "values/format.h"

FrmExpressoesdatahora::FrmExpressoesdatahora() : rt::Form(u"frm_expressoesdatahora"_qs)
{
    on(txt_data, rt::event::KeyPress, &FrmExpressoesdatahora::txt_data_KeyPress);
    on(cmd_executar, rt::event::Click, &FrmExpressoesdatahora::cmd_executar_Click);
}

// The button is open exactly when the last key typed was a digit; the key always goes in.
void FrmExpressoesdatahora::txt_data_KeyPress(short& KeyAscii)
{
    cmd_executar.setEnabled(KeyAscii >= 48 && KeyAscii <= 57);
}

void FrmExpressoesdatahora::cmd_executar_Click()
{
    lbl_dddd.setCaption(u"Dia da semana: "_qs + rt::format(txt_data.Text(), u"dddd"_qs));
    lbl_mediumdate.setCaption(u"Data Media: "_qs + rt::format(txt_data.Text(), u"medium date"_qs));
    lbl_mmmm.setCaption(u"Mês do Ano: "_qs + rt::format(txt_data.Text(), u"mmmm"_qs));
    lbl_ddmmyyyy.setCaption(u"Data Normal: "_qs + rt::format(txt_data.Text(), u"dd/mm/yyyy"_qs));
}
