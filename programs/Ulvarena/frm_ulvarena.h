/*
 * Enabling runs in steps: text in txt_nome opens the two sex options, and clicking one of them
 * opens the exams that apply. Emptying the name disables the sex options again but leaves the
 * exams as they were.
 */
#pragma once

#include "controls/check_box.h"
#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/option_button.h"
#include "controls/textbox.h"

// Patient registration: a name enables the sex choice, the sex enables its exams.
class FrmUlvarena : public rt::Form
{
public:
    FrmUlvarena();

    // Does the same as cmd_ok: both end the program, and neither stores what was entered.
    rt::CommandButton& cmd_cancelar = control<rt::CommandButton>(u"cmd_cancelar"_qs);
    rt::CommandButton& cmd_ok = control<rt::CommandButton>(u"cmd_ok"_qs);
    rt::TextBox& txt_nome = control<rt::TextBox>(u"txt_nome"_qs);
    rt::Frame& fra_exame = control<rt::Frame>(u"fra_exame"_qs);
    rt::CheckBox& chk_raiox = control<rt::CheckBox>(u"chk_raiox"_qs);
    rt::CheckBox& chk_sangue = control<rt::CheckBox>(u"chk_sangue"_qs);
    // Enabled by opt_feminino and disabled by opt_masculino; chk_espermograma is the reverse, and
    // the other two exams open with either.
    rt::CheckBox& chk_gravidez = control<rt::CheckBox>(u"chk_gravidez"_qs);
    rt::CheckBox& chk_espermograma = control<rt::CheckBox>(u"chk_espermograma"_qs);
    rt::Frame& fra_sexo = control<rt::Frame>(u"fra_sexo"_qs);
    rt::OptionButton& opt_masculino = control<rt::OptionButton>(u"opt_masculino"_qs);
    rt::OptionButton& opt_feminino = control<rt::OptionButton>(u"opt_feminino"_qs);
    rt::Label& lbl_nome = control<rt::Label>(u"lbl_nome"_qs);

    void txt_nome_Change();
    void opt_masculino_Click();
    void opt_feminino_Click();
    void cmd_ok_Click();
    void cmd_cancelar_Click();
};
