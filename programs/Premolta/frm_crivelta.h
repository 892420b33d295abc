#pragma once

#include "controls/form.h"
#include "controls/label.h"

// One label; the window's colours follow the Enter key down and up. Nothing here takes the
// focus, so the form receives the keys itself.
class FrmCrivelta : public rt::Form
{
public:
    FrmCrivelta();

    rt::Label& lbl_mensagem = control<rt::Label>(u"lbl_mensagem"_qs);

    void Form_KeyDown(short& KeyCode, short Shift);
    void Form_KeyUp(short& KeyCode, short Shift);
};
