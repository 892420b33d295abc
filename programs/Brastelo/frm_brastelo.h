/*
 * Declares the employee form's controls as references obtained by name, and the handlers that its
 * constructor connects to the option array, the spouse's name and the two buttons. The remaining
 * controls have no handler here.
 */
#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/option_button.h"
#include "controls/textbox.h"

// The employee registration form: "Casado" opens the spouse's name, which may not be left
// empty once it has had the focus.
class FrmBrastelo : public rt::Form
{
public:
    FrmBrastelo();

    // Member initialisers run before the constructor body, so the references are ready when it
    // calls on().
    rt::TextBox& txt_cargo = control<rt::TextBox>(u"txt_cargo"_qs);
    rt::CommandButton& cmd_cancelar = control<rt::CommandButton>(u"cmd_cancelar"_qs);
    rt::CommandButton& cmd_ok = control<rt::CommandButton>(u"cmd_ok"_qs);
    rt::TextBox& txt_nomeconjuge = control<rt::TextBox>(u"txt_nomeconjuge"_qs);
    rt::Frame& fra_setor = control<rt::Frame>(u"fra_setor"_qs);
    rt::OptionButton& opt_administrativo = control<rt::OptionButton>(u"opt_administrativo"_qs);
    rt::OptionButton& opt_industrial = control<rt::OptionButton>(u"opt_industrial"_qs);
    rt::Frame& fra_estadocivil = control<rt::Frame>(u"fra_estadocivil"_qs);
    // One member stands for the whole group of buttons; a single one is reached by its index, as
    // in opt_estadocivil(0).
    rt::ControlArray<rt::OptionButton>& opt_estadocivil = controlArray<rt::OptionButton>(u"opt_estadocivil"_qs);
    rt::TextBox& txt_nomefuncionario = control<rt::TextBox>(u"txt_nomefuncionario"_qs);
    rt::Label& lbl_nomeconjuge = control<rt::Label>(u"lbl_nomeconjuge"_qs);
    rt::Label& lbl_cargo = control<rt::Label>(u"lbl_cargo"_qs);
    rt::Label& lbl_nomefuncionario = control<rt::Label>(u"lbl_nomefuncionario"_qs);

    // Index tells which button of the array was clicked, since they share this handler.
    void opt_estadocivil_Click(short Index);
    // Runs once the focus has already gone, so refusing an empty name means setting the focus
    // back.
    void txt_nomeconjuge_LostFocus();
    void cmd_ok_Click();
    void cmd_cancelar_Click();
};
