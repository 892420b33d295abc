/*
 * Prints a line on the form for each button click; no key is examined here, though the texts name
 * keys.
 */
#include "frm_rovante.h"

FrmRovante::FrmRovante() : rt::Form(u"frm_rovante"_qs)
{
    on(cmd_cancelar, rt::event::Click, &FrmRovante::cmd_cancelar_Click);
    on(cmd_ok, rt::event::Click, &FrmRovante::cmd_ok_Click);
}

void FrmRovante::cmd_cancelar_Click() { Print(u"Você apertou a tecla Esc"_qs); }

void FrmRovante::cmd_ok_Click() { Print(u"Você apertou a tecla Enter"_qs); }
