#include "frm_crivelta.h"

#include "forms/units.h"

FrmCrivelta::FrmCrivelta() : rt::Form(u"frm_crivelta"_qs)
{
    on(*this, rt::event::KeyDown, &FrmCrivelta::Form_KeyDown);
    on(*this, rt::event::KeyUp, &FrmCrivelta::Form_KeyUp);
}

// The key code, not a character: Shift, Ctrl and the keypad's Enter all count.
void FrmCrivelta::Form_KeyDown(short& KeyCode, short /*Shift*/)
{
    if (KeyCode == rt::KeyEnter) {
        lbl_mensagem.setForeColor(rt::ColourRed);
        lbl_mensagem.setBackColor(rt::ColourBlue);
        setBackColor(rt::ColourBlue);
    }
}

void FrmCrivelta::Form_KeyUp(short& KeyCode, short /*Shift*/)
{
    if (KeyCode == rt::KeyEnter) {
        lbl_mensagem.setForeColor(rt::ColourBlue);
        lbl_mensagem.setBackColor(rt::ColourRed);
        setBackColor(rt::ColourRed);
    }
}
