/*
 * Binds a form of labelled text boxes, two options in a purchase form and a close button.
 * Form_KeyPress swaps Enter for Tab, and cmd_fechar_Click unloads the form. Neither handler reads
 * the entered values.
 */
#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/option_button.h"
#include "controls/textbox.h"

// The purchase form where Enter moves on as Tab does: the form previews every key.
class FrmSaltavo : public rt::Form
{
public:
    FrmSaltavo();

    rt::Label& lbl_nomecliente = control<rt::Label>(u"lbl_nomecliente"_qs);
    rt::Label& lbl_endereco = control<rt::Label>(u"lbl_endereco"_qs);
    rt::Label& lbl_valorcompra = control<rt::Label>(u"lbl_valorcompra"_qs);
    rt::Label& lbl_datacompra = control<rt::Label>(u"lbl_datacompra"_qs);
    rt::TextBox& txt_nomecliente = control<rt::TextBox>(u"txt_nomecliente"_qs);
    rt::TextBox& txt_endereco = control<rt::TextBox>(u"txt_endereco"_qs);
    rt::TextBox& txt_valorcompra = control<rt::TextBox>(u"txt_valorcompra"_qs);
    // The lookup string has the same double p as the member. It must match the control's own name,
    // so it cannot be changed here alone.
    rt::TextBox& txt_datacomppra = control<rt::TextBox>(u"txt_datacomppra"_qs);
    rt::Frame& fra_condicao = control<rt::Frame>(u"fra_condicao"_qs);
    rt::OptionButton& opt_aprazo = control<rt::OptionButton>(u"opt_aprazo"_qs);
    rt::OptionButton& opt_avista = control<rt::OptionButton>(u"opt_avista"_qs);
    rt::CommandButton& cmd_fechar = control<rt::CommandButton>(u"cmd_fechar"_qs);

    // Takes the key by reference because it sets Enter to 0 to drop it.
    void Form_KeyPress(short& KeyAscii);
    void cmd_fechar_Click();
};
