/*
 * Declares the registration form's controls as references obtained by name, and the handlers that
 * its constructor attaches. The form has no data members beyond those references, so a handler
 * that needs the current choice or value reads it from the control when its event arrives.
 */
#pragma once

#include "controls/check_box.h"
#include "controls/form.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/option_button.h"
#include "controls/textbox.h"

// The customer registration form: the name opens the choices, the first-purchase choice and
// the purchase value decide which invoice terms may be ticked.
class FrmBentavo : public rt::Form
{
public:
    FrmBentavo();

    // The references are bound before the constructor body runs, which is what lets that body pass
    // them to on().
    rt::Frame& fra_vendedor = control<rt::Frame>(u"fra_vendedor"_qs);
    rt::OptionButton& opt_bramovardeza = control<rt::OptionButton>(u"opt_bramovardeza"_qs);
    rt::OptionButton& opt_olvidatormel = control<rt::OptionButton>(u"opt_olvidatormel"_qs);
    rt::OptionButton& opt_ustavotormel = control<rt::OptionButton>(u"opt_ustavotormel"_qs);
    rt::OptionButton& opt_zelmarpondeiro = control<rt::OptionButton>(u"opt_zelmarpondeiro"_qs);
    rt::Frame& fra_tiposfatura = control<rt::Frame>(u"fra_tiposfatura"_qs);
    // The handlers only enable or disable this box and the next two; they neither read nor change
    // a tick.
    rt::CheckBox& chk_60dias = control<rt::CheckBox>(u"chk_60dias"_qs);
    rt::CheckBox& chk_30dias = control<rt::CheckBox>(u"chk_30dias"_qs);
    rt::CheckBox& chk_avista = control<rt::CheckBox>(u"chk_avista"_qs);
    rt::TextBox& txt_valorcompra = control<rt::TextBox>(u"txt_valorcompra"_qs);
    rt::Frame& fra_primeiracompra = control<rt::Frame>(u"fra_primeiracompra"_qs);
    rt::OptionButton& opt_nao = control<rt::OptionButton>(u"opt_nao"_qs);
    // The Value of this option is read on each change of the purchase value, whereas opt_nao acts
    // only through its own Click handler.
    rt::OptionButton& opt_sim = control<rt::OptionButton>(u"opt_sim"_qs);
    rt::TextBox& txt_nomecliente = control<rt::TextBox>(u"txt_nomecliente"_qs);
    rt::Label& lbl_valorcompra = control<rt::Label>(u"lbl_valorcompra"_qs);
    rt::Label& lbl_nomecliente = control<rt::Label>(u"lbl_nomecliente"_qs);

    // The key code comes by reference because the handler answers through it: storing 0 cancels
    // the key.
    void txt_nomecliente_KeyPress(short& KeyAscii);
    void txt_nomecliente_Change();
    void txt_valorcompra_KeyPress(short& KeyAscii);
    void txt_valorcompra_Change();
    void opt_sim_Click();
    void opt_nao_Click();
};
