#pragma once

#include "controls/form.h"
#include "controls/label.h"
#include "controls/menu.h"
#include "controls/timer.h"
#include "values/value.h"

// The clock window.
class FrmRelogio : public rt::Form
{
public:
    FrmRelogio();

    // The start of the elapsed time: a full date and time, so that a count runs on across midnight.
    rt::Value TempoInicial;

    rt::Timer& Timer = control<rt::Timer>(u"Timer"_qs);
    rt::Label& lbl_time = control<rt::Label>(u"lbl_time"_qs);
    rt::Menu& mnu_arquivo = control<rt::Menu>(u"mnu_arquivo"_qs);
    rt::Menu& mnu_temponormal = control<rt::Menu>(u"mnu_temponormal"_qs);
    rt::Menu& mnu_tempocres = control<rt::Menu>(u"mnu_tempocres"_qs);
    rt::Menu& mnu_zerartempo = control<rt::Menu>(u"mnu_zerartempo"_qs);
    rt::Menu& mnu_traçado = control<rt::Menu>(u"mnu_traçado"_qs);
    rt::Menu& mnu_sair = control<rt::Menu>(u"mnu_sair"_qs);
    rt::Menu& mnu_sobre = control<rt::Menu>(u"mnu_sobre"_qs);

    void Form_Load();
    void Timer_Timer();
    void mnu_temponormal_Click();
    void mnu_tempocres_Click();
    void mnu_zerartempo_Click();
    void mnu_sair_Click();
    void mnu_sobre_Click();
};
