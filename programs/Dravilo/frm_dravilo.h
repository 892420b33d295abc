#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/textbox.h"

// Checks a typed number against the whole numbers 0 to 5 and prints the verdict on the form.
class FrmDravilo : public rt::Form
{
public:
    FrmDravilo();

    rt::CommandButton& cmd_processar = control<rt::CommandButton>(u"cmd_processar"_qs);
    rt::TextBox& txt_numero = control<rt::TextBox>(u"txt_numero"_qs);
    rt::Label& lbl_digite = control<rt::Label>(u"lbl_digite"_qs);

    void txt_numero_KeyPress(short& KeyAscii);
    void cmd_processar_Click();
};
