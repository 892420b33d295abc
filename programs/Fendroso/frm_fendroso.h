#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/textbox.h"

// A name and a sex; the sex field is live only while a name is typed.
class FrmFendroso : public rt::Form
{
public:
    FrmFendroso();

    rt::TextBox& txt_nomepaciente = control<rt::TextBox>(u"txt_nomepaciente"_qs);
    rt::CommandButton& cmd_sair = control<rt::CommandButton>(u"cmd_sair"_qs);
    rt::TextBox& txt_sexo = control<rt::TextBox>(u"txt_sexo"_qs);
    rt::Label& lbl_nomepaciente = control<rt::Label>(u"lbl_nomepaciente"_qs);
    rt::Label& lbl_sexo = control<rt::Label>(u"lbl_sexo"_qs);

    void txt_nomepaciente_Change();
    void cmd_sair_Click();
};
