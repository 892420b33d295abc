#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"

#include <QString>

// One form-level text that both buttons overwrite and then show.
class FrmPelunco : public rt::Form
{
public:
    FrmPelunco();

    // Lives as long as the form; public so that it reads as a property of the form.
    QString teste;

    rt::CommandButton& cmd_segundoteste = control<rt::CommandButton>(u"cmd_segundoteste"_qs);
    rt::CommandButton& cmd_primeiroteste = control<rt::CommandButton>(u"cmd_primeiroteste"_qs);
    rt::Label& lbl_treino = control<rt::Label>(u"lbl_treino"_qs);
    rt::Label& lbl_valorvariavel = control<rt::Label>(u"lbl_valorvariavel"_qs);

    void cmd_primeiroteste_Click();
    void cmd_segundoteste_Click();
};
