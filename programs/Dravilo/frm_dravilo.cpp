/*
 * Compares the typed number with 0 to 5 when the button is clicked, prints one verdict on the form
 * and empties the box for the next entry. The KeyPress filter keeps letters out beforehand, but
 * the text is converted only at the click.
 */
#include "frm_dravilo.h"

#include "values/conversions.h"

FrmDravilo::FrmDravilo() : rt::Form(u"frm_dravilo"_qs)
{
    on(txt_numero, rt::event::KeyPress, &FrmDravilo::txt_numero_KeyPress);
    on(cmd_processar, rt::event::Click, &FrmDravilo::cmd_processar_Click);
}

// Letters and every character beyond code 127 go; characters from U+8000 have negative codes.
void FrmDravilo::txt_numero_KeyPress(short& KeyAscii)
{
    // 'A' is 65, so digits, signs, separators and Backspace (8) remain.
    if (KeyAscii >= 65 || KeyAscii < 0)
        KeyAscii = 0;
}

// One test after another until one holds; each reads the box afresh.
void FrmDravilo::cmd_processar_Click()
{
    const QString digitou = u"Você digitou: "_qs;
    QString veredito;
    if (txt_numero.Text() == u"")
        veredito = u"Insera um número"_qs;
    else if (rt::toDouble(txt_numero.Text()) == 0)
        veredito = digitou + txt_numero.Text();
    else if (rt::toDouble(txt_numero.Text()) == 1)
        veredito = digitou + txt_numero.Text();
    else if (rt::toDouble(txt_numero.Text()) == 2)
        veredito = digitou + txt_numero.Text();
    else if (rt::toDouble(txt_numero.Text()) == 3)
        veredito = digitou + txt_numero.Text();
    else if (rt::toDouble(txt_numero.Text()) == 4)
        veredito = digitou + txt_numero.Text();
    else if (rt::toDouble(txt_numero.Text()) == 5)
        veredito = digitou + txt_numero.Text();
    else
        veredito = u"Este número não está entre 0 e 5"_qs;
    // Printed before the box is cleared; the verdict already holds its own text by then.
    Print(veredito);
    txt_numero.setText(u""_qs);
    txt_numero.SetFocus();
}
