#include "frm_crivelta.h"

namespace {
constexpr short enterKey = 13;
constexpr quint32 red = 0x000000FF;
constexpr quint32 blue = 0x00FF0000;
} // namespace

FrmCrivelta::FrmCrivelta() : rt::Form(u"frm_crivelta"_qs)
{
    on(*this, rt::event::KeyDown, &FrmCrivelta::Form_KeyDown);
    on(*this, rt::event::KeyUp, &FrmCrivelta::Form_KeyUp);
}

// The key code, not a character: Shift, Ctrl and the keypad's Enter all count.
void FrmCrivelta::Form_KeyDown(short& KeyCode, short /*Shift*/)
{
    if (KeyCode == enterKey) {
        lbl_mensagem.setForeColor(red);
        lbl_mensagem.setBackColor(blue);
        setBackColor(blue);
    }
}

void FrmCrivelta::Form_KeyUp(short& KeyCode, short /*Shift*/)
{
    if (KeyCode == enterKey) {
        lbl_mensagem.setForeColor(blue);
        lbl_mensagem.setBackColor(red);
        setBackColor(red);
    }
}
