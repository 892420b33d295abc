#pragma once

#include "controls/check_box.h"
#include "controls/form.h"
#include "controls/frame.h"
#include "controls/label.h"

// Four check boxes in one array; the last one switched is reported in the label.
class FrmPresidentes : public rt::Form
{
public:
    FrmPresidentes();

    rt::ControlArray<rt::CheckBox>& chk_nome = controlArray<rt::CheckBox>(u"chk_nome"_qs);
    rt::Frame& fra_presidentes = control<rt::Frame>(u"fra_presidentes"_qs);
    rt::Label& lbl_teste = control<rt::Label>(u"lbl_teste"_qs);

    void chk_nome_Click(short Index);
};
