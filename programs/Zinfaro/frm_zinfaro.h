#pragma once

#include "controls/combo_box.h"
#include "controls/form.h"
#include "controls/label.h"

// A combo box of first names; a choice from its list is written below it.
class FrmZinfaro : public rt::Form
{
public:
    FrmZinfaro();

    rt::ComboBox& cbo_nomes = control<rt::ComboBox>(u"cbo_nomes"_qs);
    rt::Label& lbl_nomes = control<rt::Label>(u"lbl_nomes"_qs);

    void cbo_nomes_Click();
};
