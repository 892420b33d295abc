#pragma once

#include "controls/command_button.h"
#include "controls/form.h"

// A numeric password asked for before the window opens; the expected number is the form's
// Tag, kept as the salted hash of its decimal text.
class FrmTeste : public rt::Form
{
public:
    FrmTeste();

    rt::CommandButton& cmd_Sair = control<rt::CommandButton>(u"cmd_Sair"_qs);

    void Form_Load();
    void cmd_Sair_Click();
};
