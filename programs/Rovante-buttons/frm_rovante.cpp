#include "frm_rovante.h"

FrmRovante::FrmRovante() : rt::Form(u"frm_rovante"_qs)
{
    on(cmd_cancelar, u"Click"_qs, &FrmRovante::cmd_cancelar_Click);
    on(cmd_ok, u"Click"_qs, &FrmRovante::cmd_ok_Click);
}

void FrmRovante::cmd_cancelar_Click() { Print(u"Você apertou a tecla Esc"_qs); }

void FrmRovante::cmd_ok_Click() { Print(u"Você apertou a tecla Enter"_qs); }
