/*
 * Shows either the time of day or the time elapsed since TempoInicial, depending on which of two
 * menu items is checked. Loading the form sets the start, and each timer event rewrites the label.
 * The menu handlers change the checks or the start but not the label, which follows at the next
 * timer event.
 */
#include "frm_relogio.h"

#include "app/application.h"
#include "frm_sobre.h"
#include "values/conversions.h"
#include "values/dates.h"
#include "values/format.h"

FrmRelogio::FrmRelogio() : rt::Form(u"frm_relogio"_qs)
{
    on(*this, rt::event::Load, &FrmRelogio::Form_Load);
    on(Timer, rt::event::Timer, &FrmRelogio::Timer_Timer);
    on(mnu_temponormal, rt::event::Click, &FrmRelogio::mnu_temponormal_Click);
    on(mnu_tempocres, rt::event::Click, &FrmRelogio::mnu_tempocres_Click);
    on(mnu_zerartempo, rt::event::Click, &FrmRelogio::mnu_zerartempo_Click);
    on(mnu_sair, rt::event::Click, &FrmRelogio::mnu_sair_Click);
    on(mnu_sobre, rt::event::Click, &FrmRelogio::mnu_sobre_Click);
}

void FrmRelogio::Form_Load()
{
    TempoInicial = rt::Value::date(rt::now());
    lbl_time.setCaption(rt::toText(rt::Value::date(rt::time())));
}

void FrmRelogio::Timer_Timer()
{
    // Elapsed time is a difference of date values, counted in days: from 10:00 to 11:30 is 0.0625,
    // shown as one and a half hours. With neither item checked the label stays as it is.
    if (mnu_temponormal.Checked())
        lbl_time.setCaption(rt::format(rt::Value::date(rt::time()), u"long time"_qs));
    else if (mnu_tempocres.Checked())
        lbl_time.setCaption(rt::format(rt::Value(rt::now() - TempoInicial.toNumber()), u"long time"_qs));
}

void FrmRelogio::mnu_tempocres_Click()
{
    // The two checks are switched as a pair to keep one mode on. The start is not touched, so the
    // count includes time spent in the other mode.
    mnu_temponormal.setChecked(false);
    mnu_tempocres.setChecked(true);
    mnu_zerartempo.setEnabled(true);
}

void FrmRelogio::mnu_temponormal_Click()
{
    mnu_temponormal.setChecked(true);
    mnu_tempocres.setChecked(false);
    mnu_zerartempo.setEnabled(false);
}

void FrmRelogio::mnu_zerartempo_Click() { TempoInicial = rt::Value::date(rt::now()); }

void FrmRelogio::mnu_sair_Click() { rt::End(); }

void FrmRelogio::mnu_sobre_Click() { rt::Application::instance<FrmSobre>().Show(); }
