/*
 * A click converts the typed text to a double and writes five results, each to a label of its own.
 */
#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/textbox.h"

// Five numeric functions of one typed number.
class FrmSorvanti : public rt::Form
{
public:
    FrmSorvanti();

    // These references are bound before the constructor body runs, so it can already connect
    // events to them.
    rt::CommandButton& cmd_execute = control<rt::CommandButton>(u"cmd_execute"_qs);
    rt::TextBox& txt_digitenumero = control<rt::TextBox>(u"txt_digitenumero"_qs);
    rt::Label& lbl_sqr = control<rt::Label>(u"lbl_sqr"_qs);
    rt::Label& lbl_sgn = control<rt::Label>(u"lbl_sgn"_qs);
    rt::Label& lbl_int = control<rt::Label>(u"lbl_int"_qs);
    rt::Label& lbl_fix = control<rt::Label>(u"lbl_fix"_qs);
    rt::Label& lbl_abs = control<rt::Label>(u"lbl_abs"_qs);
    rt::Label& lbl_digitenumero = control<rt::Label>(u"lbl_digitenumero"_qs);

    void cmd_execute_Click();
};
