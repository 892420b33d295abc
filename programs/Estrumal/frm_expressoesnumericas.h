/*
 * Declares a form that shows the text of one box through four output labels, filled together when
 * the button is clicked.
 */
#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/textbox.h"

// One typed number in four named number formats.
class FrmExpressoesnumericas : public rt::Form
{
public:
    FrmExpressoesnumericas();

    rt::CommandButton& cmd_executar = control<rt::CommandButton>(u"cmd_executar"_qs);
    rt::TextBox& txt_numero = control<rt::TextBox>(u"txt_numero"_qs);
    // This label and the next three each take one named format of the same text; lbl_digitenumero
    // gets no caption from the handlers.
    rt::Label& lbl_percent = control<rt::Label>(u"lbl_percent"_qs);
    rt::Label& lbl_standart = control<rt::Label>(u"lbl_standart"_qs);
    rt::Label& lbl_fixed = control<rt::Label>(u"lbl_fixed"_qs);
    rt::Label& lbl_corrency = control<rt::Label>(u"lbl_corrency"_qs);
    rt::Label& lbl_digitenumero = control<rt::Label>(u"lbl_digitenumero"_qs);

    // Reads the key code only to set the button's state and leaves the code unchanged.
    void txt_numero_KeyPress(short& KeyAscii);
    void cmd_executar_Click();
};
