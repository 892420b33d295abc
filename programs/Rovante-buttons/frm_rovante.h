#pragma once

#include "controls/command_button.h"
#include "controls/form.h"

// The cancel button prints the Esc line, the default button the Enter line.
class FrmRovante : public rt::Form
{
public:
    FrmRovante();

    rt::CommandButton& cmd_cancelar = control<rt::CommandButton>(u"cmd_cancelar"_qs);
    rt::CommandButton& cmd_ok = control<rt::CommandButton>(u"cmd_ok"_qs);

    void cmd_cancelar_Click();
    void cmd_ok_Click();
};
