#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/textbox.h"

// The login form: a user name and a password checked against the settings in the Tags of the
// two boxes (the password's as a salted hash, never in the clear).
class FrmLogin : public rt::Form
{
public:
    FrmLogin();

    rt::TextBox& txt_usuario = control<rt::TextBox>(u"txt_usuario"_qs);
    rt::TextBox& txt_senha = control<rt::TextBox>(u"txt_senha"_qs);
    rt::CommandButton& cmd_ok = control<rt::CommandButton>(u"cmd_ok"_qs);
    rt::Label& lbl_usuario = control<rt::Label>(u"lbl_usuario"_qs);
    rt::Label& lbl_senha = control<rt::Label>(u"lbl_senha"_qs);

    void cmd_ok_Click();
};
