#pragma once

#include "controls/form.h"
#include "controls/label.h"
#include "controls/masked_edit.h"

// A date and time typed through a mask, shown three ways while it is typed.
class FrmGradisco : public rt::Form
{
public:
    FrmGradisco();

    rt::MaskedEdit& msk_datahora = control<rt::MaskedEdit>(u"msk_datahora"_qs);
    rt::Label& lbl_3 = control<rt::Label>(u"lbl_3"_qs);
    rt::Label& lbl_2 = control<rt::Label>(u"lbl_2"_qs);
    rt::Label& lbl_1 = control<rt::Label>(u"lbl_1"_qs);

    void msk_datahora_Change();
    void msk_datahora_EntryError(const QString& refused, short position);
};
