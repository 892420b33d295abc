/*
 * Typing a purchase date opens the days box, typing there opens the button, and its click adds the
 * two as date numbers in which 1 is one day. A sum that falls on a Sunday becomes the Monday
 * after; a Saturday is kept.
 */
#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/textbox.h"

// A purchase date plus the days of credit, moved off a Sunday.
class FrmDatahora : public rt::Form
{
public:
    FrmDatahora();

    rt::CommandButton& cmd_calcule = control<rt::CommandButton>(u"cmd_calcule"_qs);
    rt::TextBox& txt_diasprazo = control<rt::TextBox>(u"txt_diasprazo"_qs);
    rt::TextBox& txt_datacompra = control<rt::TextBox>(u"txt_datacompra"_qs);
    rt::Label& lbl_diapagamento = control<rt::Label>(u"lbl_diapagamento"_qs);
    rt::Label& lbl_ndiapagamento = control<rt::Label>(u"lbl_ndiapagamento"_qs);
    rt::Label& lbl_diasprazo = control<rt::Label>(u"lbl_diasprazo"_qs);
    rt::Label& lbl_digitedatacompra = control<rt::Label>(u"lbl_digitedatacompra"_qs);

    void txt_datacompra_Change();
    void txt_diasprazo_Change();
    void cmd_calcule_Click();
};
