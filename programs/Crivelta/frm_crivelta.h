/*
 * Declares three text boxes and one KeyPress handler for each, with no state shared between them.
 */
#pragma once

#include "controls/form.h"
#include "controls/label.h"
#include "controls/textbox.h"

// Three boxes, each refusing one class of typed characters.
class FrmCrivelta : public rt::Form
{
public:
    FrmCrivelta();

    // Each box is named after what it keeps out, not after what it accepts: txt_numeros refuses
    // digits and txt_letras refuses plain letters.
    rt::TextBox& txt_simbolos = control<rt::TextBox>(u"txt_simbolos"_qs);
    rt::TextBox& txt_numeros = control<rt::TextBox>(u"txt_numeros"_qs);
    rt::TextBox& txt_letras = control<rt::TextBox>(u"txt_letras"_qs);
    rt::Label& lbl_simbolos = control<rt::Label>(u"lbl_simbolos"_qs);
    rt::Label& lbl_numeros = control<rt::Label>(u"lbl_numeros"_qs);
    rt::Label& lbl_letras = control<rt::Label>(u"lbl_letras"_qs);

    void txt_letras_KeyPress(short& KeyAscii);
    void txt_numeros_KeyPress(short& KeyAscii);
    void txt_simbolos_KeyPress(short& KeyAscii);
};
