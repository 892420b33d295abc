/*
 * Watches the form's own KeyPress event and prints a line for Enter or Esc; other keys print
 * nothing.
 */
#include "frm_rovante.h"

FrmRovante::FrmRovante() : rt::Form(u"frm_rovante"_qs) { on(*this, rt::event::KeyPress, &FrmRovante::Form_KeyPress); }

void FrmRovante::Form_KeyPress(short& KeyAscii)
{
    if (KeyAscii == rt::KeyEnter)
        Print(u"Você apertou a tecla Enter"_qs);
    if (KeyAscii == rt::KeyEsc)
        Print(u"Você apertou a tecla Esc"_qs);
}
