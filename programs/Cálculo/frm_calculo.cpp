/*
 * Leads the user from name to value to multiplier to button, each Change handler enabling the next
 * control while its own box holds text. The KeyPress handlers filter the characters, and the
 * button multiplies the two numbers and shows the product after the name.
 */
#include "frm_calculo.h"

#include "values/conversions.h"

FrmCalculo::FrmCalculo() : rt::Form(u"frm_calculo"_qs)
{
    on(txt_nome, rt::event::Change, &FrmCalculo::txt_nome_Change);
    on(txt_nome, rt::event::KeyPress, &FrmCalculo::txt_nome_KeyPress);
    on(txt_valor, rt::event::Change, &FrmCalculo::txt_valor_Change);
    on(txt_valor, rt::event::KeyPress, &FrmCalculo::txt_valor_KeyPress);
    on(txt_multiplicado, rt::event::Change, &FrmCalculo::txt_multiplicado_Change);
    on(txt_multiplicado, rt::event::KeyPress, &FrmCalculo::txt_multiplicado_KeyPress);
    on(cmd_resultado, rt::event::Click, &FrmCalculo::cmd_resultado_Click);
}

// Each box opens or closes only the control after it.
void FrmCalculo::txt_nome_Change() { txt_valor.setEnabled(txt_nome.Text() != u""_qs); }

// Only emptiness is tested, not whether the text is a number, so a lone '-' also opens the
// multiplier.
void FrmCalculo::txt_valor_Change() { txt_multiplicado.setEnabled(txt_valor.Text() != u""_qs); }

void FrmCalculo::txt_multiplicado_Change() { cmd_resultado.setEnabled(txt_multiplicado.Text() != u""_qs); }

// No digits in a name.
void FrmCalculo::txt_nome_KeyPress(short& KeyAscii)
{
    // The codes of '0' to '9'; other characters, signs and blanks included, may stand in a name.
    if (KeyAscii >= 48 && KeyAscii <= 57)
        KeyAscii = 0;
}

// Only codes below 65 in a number; characters from U+8000 up arrive as negative codes.
void FrmCalculo::txt_valor_KeyPress(short& KeyAscii)
{
    // Digits, signs and separators lie below 65 ('A'), as does Backspace (8), so correcting the
    // entry still works.
    if (KeyAscii >= 65 || KeyAscii < 0)
        KeyAscii = 0;
}

void FrmCalculo::txt_multiplicado_KeyPress(short& KeyAscii)
{
    // The same filter as for the value, since both texts are converted to numbers in
    // cmd_resultado_Click.
    if (KeyAscii >= 65 || KeyAscii < 0)
        KeyAscii = 0;
}

void FrmCalculo::cmd_resultado_Click()
{
    const QString multiplicado = txt_multiplicado.Text();
    const QString nome = txt_nome.Text();
    const QString valor = txt_valor.Text();
    QString resultado = nome + u" Calculou "_qs;
    // The texts become numbers only here, at the click; "5" and "2" give 10, placed after the name
    // and " Calculou ".
    const double produto = rt::toDouble(multiplicado) * rt::toDouble(valor);
    resultado += rt::toText(produto);
    lbl_resultado.setCaption(resultado);
}
