/*
 * Binds a text box, a button and the labels for one date shown four ways. Typing into txt_data
 * decides, key by key, whether cmd_executar is enabled; a click on the button reads the text and
 * rewrites the four result labels.
 */
#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/textbox.h"

// One typed date in a named and three custom date formats.
class FrmExpressoesdatahora : public rt::Form
{
public:
    FrmExpressoesdatahora();

    rt::CommandButton& cmd_executar = control<rt::CommandButton>(u"cmd_executar"_qs);
    rt::TextBox& txt_data = control<rt::TextBox>(u"txt_data"_qs);
    rt::Label& lbl_ddmmyyyy = control<rt::Label>(u"lbl_ddmmyyyy"_qs);
    rt::Label& lbl_mmmm = control<rt::Label>(u"lbl_mmmm"_qs);
    rt::Label& lbl_mediumdate = control<rt::Label>(u"lbl_mediumdate"_qs);
    rt::Label& lbl_dddd = control<rt::Label>(u"lbl_dddd"_qs);
    // Neither handler writes this label.
    rt::Label& lbl_digitedata = control<rt::Label>(u"lbl_digitedata"_qs);

    void txt_data_KeyPress(short& KeyAscii);
    void cmd_executar_Click();
};
