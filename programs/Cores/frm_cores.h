#pragma once

#include "controls/form.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/option_button.h"

// Six options named after colours; the one chosen last paints the swatch.
class FrmCores : public rt::Form
{
public:
    FrmCores();

    rt::ControlArray<rt::OptionButton>& opt_cor = controlArray<rt::OptionButton>(u"opt_cor"_qs);
    rt::Frame& fra_cores = control<rt::Frame>(u"fra_cores"_qs);
    rt::Label& lbl_cores = control<rt::Label>(u"lbl_cores"_qs);

    void opt_cor_Click(short Index);
};
