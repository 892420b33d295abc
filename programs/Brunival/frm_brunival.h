#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"

// Two questions in message boxes; the label says what the answer chose.
class FrmBrunival : public rt::Form
{
public:
    FrmBrunival();

    rt::CommandButton& cmd_lancamissil = control<rt::CommandButton>(u"cmd_lancamissil"_qs);
    rt::CommandButton& cmd_formatarc = control<rt::CommandButton>(u"cmd_formatarc"_qs);
    rt::Label& lbl_escolha = control<rt::Label>(u"lbl_escolha"_qs);

    void cmd_formatarc_Click();
    void cmd_lancamissil_Click();
};
