/*
 * Binds the form's controls by name and declares the key filter, which takes the key code by
 * reference so that it can cancel the key.
 */
#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/textbox.h"

// A patient's name that takes no typed digits.
class FrmDesabnum : public rt::Form
{
public:
    FrmDesabnum();

    rt::CommandButton& cmd_ok = control<rt::CommandButton>(u"cmd_ok"_qs);
    rt::TextBox& txt_nome = control<rt::TextBox>(u"txt_nome"_qs);
    rt::Label& lbl_nome = control<rt::Label>(u"lbl_nome"_qs);

    void txt_nome_KeyPress(short& KeyAscii);
    void cmd_ok_Click();
};
