/*
 * Filters typing in three boxes, each handler setting the key code to 0 for the characters its box
 * refuses.
 */
#include "frm_crivelta.h"

FrmCrivelta::FrmCrivelta() : rt::Form(u"frm_crivelta"_qs)
{
    on(txt_letras, rt::event::KeyPress, &FrmCrivelta::txt_letras_KeyPress);
    on(txt_numeros, rt::event::KeyPress, &FrmCrivelta::txt_numeros_KeyPress);
    on(txt_simbolos, rt::event::KeyPress, &FrmCrivelta::txt_simbolos_KeyPress);
}

void FrmCrivelta::txt_letras_KeyPress(short& KeyAscii)
{
    // The ranges are 'A' to 'Z' and 'a' to 'z', so an accented letter such as 'é' (233) still
    // passes.
    if ((KeyAscii >= 65 && KeyAscii <= 90) || (KeyAscii >= 97 && KeyAscii <= 122))
        KeyAscii = 0;
}

void FrmCrivelta::txt_numeros_KeyPress(short& KeyAscii)
{
    if (KeyAscii >= 48 && KeyAscii <= 57)
        KeyAscii = 0;
}

// Everything above 122 goes too, accented letters included; negative codes pass.
void FrmCrivelta::txt_simbolos_KeyPress(short& KeyAscii)
{
    // The gaps between the ranges spare digits and plain letters: '+' (43) is dropped, while '5'
    // (53) and the blank (32) pass.
    if ((KeyAscii >= 33 && KeyAscii <= 47) || (KeyAscii >= 58 && KeyAscii <= 64) ||
        (KeyAscii >= 91 && KeyAscii <= 96) || KeyAscii > 122)
        KeyAscii = 0;
}
