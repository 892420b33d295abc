#pragma once

#include "controls/form.h"
#include "controls/label.h"

// The form itself takes every key and prints a line for Enter and one for Esc.
class FrmRovante : public rt::Form
{
public:
    FrmRovante();

    rt::Label& lbl_aperteesc = control<rt::Label>(u"lbl_aperteesc"_qs);
    rt::Label& lbl_aperteenter = control<rt::Label>(u"lbl_aperteenter"_qs);

    void Form_KeyPress(short& KeyAscii);
};
