/*
 * A change in the masked entry enables the button, and its click converts the entry to a date
 * number and writes to lbl_resposta whether it is later than, earlier than or equal to today.
 */
#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/masked_edit.h"

// Compares a typed date with today's.
class FrmTolvaro : public rt::Form
{
public:
    FrmTolvaro();

    rt::CommandButton& cmd_execute = control<rt::CommandButton>(u"cmd_execute"_qs);
    rt::MaskedEdit& msk_data = control<rt::MaskedEdit>(u"msk_data"_qs);
    rt::Label& lbl_data = control<rt::Label>(u"lbl_data"_qs);
    rt::Label& lbl_resposta = control<rt::Label>(u"lbl_resposta"_qs);

    void msk_data_Change();
    void cmd_execute_Click();
};
