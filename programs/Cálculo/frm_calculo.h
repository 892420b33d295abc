/*
 * Declares the controls and handlers of a small multiplication form. The order of work lies in the
 * enabled state of the controls, not in a variable of the class.
 */
#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/textbox.h"

// A name, a value and a multiplier, each box opening the next; the product joined to the name.
class FrmCalculo : public rt::Form
{
public:
    FrmCalculo();

    // Each reference is bound before the constructor body, which passes four of these controls to
    // on().
    rt::TextBox& txt_nome = control<rt::TextBox>(u"txt_nome"_qs);
    rt::CommandButton& cmd_resultado = control<rt::CommandButton>(u"cmd_resultado"_qs);
    rt::TextBox& txt_multiplicado = control<rt::TextBox>(u"txt_multiplicado"_qs);
    rt::TextBox& txt_valor = control<rt::TextBox>(u"txt_valor"_qs);
    rt::Label& lbl_nome = control<rt::Label>(u"lbl_nome"_qs);
    rt::Label& lbl_resultado = control<rt::Label>(u"lbl_resultado"_qs);
    rt::Label& lbl_multiplicado = control<rt::Label>(u"lbl_multiplicado"_qs);
    rt::Label& lbl_valor = control<rt::Label>(u"lbl_valor"_qs);

    // Each text box has a pair of handlers: KeyPress judges a character before it goes in, Change
    // reacts to the text that results.
    void txt_nome_Change();
    void txt_nome_KeyPress(short& KeyAscii);
    void txt_valor_Change();
    void txt_valor_KeyPress(short& KeyAscii);
    void txt_multiplicado_Change();
    void txt_multiplicado_KeyPress(short& KeyAscii);
    void cmd_resultado_Click();
};
