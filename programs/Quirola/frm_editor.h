/*
 * Declares the styling form around one text box. Each handler turns the state of one control, or
 * the index of a clicked option, into one property of txt_editor. The form stores no style of its
 * own, so a new setting needs a control and a handler but no extra field.
 */
#pragma once

#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/form.h"
#include "controls/option_button.h"
#include "controls/textbox.h"

// A text box whose font and colours the user styles, always the whole text at once.
class FrmEditor : public rt::Form
{
public:
    FrmEditor();

    rt::TextBox& txt_editor = control<rt::TextBox>(u"txt_editor"_qs);
    rt::ComboBox& cbo_fonte = control<rt::ComboBox>(u"cbo_fonte"_qs);
    rt::ComboBox& cbo_tamanho = control<rt::ComboBox>(u"cbo_tamanho"_qs);
    rt::CheckBox& chk_negrito = control<rt::CheckBox>(u"chk_negrito"_qs);
    rt::CheckBox& chk_italico = control<rt::CheckBox>(u"chk_italico"_qs);
    rt::CheckBox& chk_sublinhado = control<rt::CheckBox>(u"chk_sublinhado"_qs);
    // This array and opt_fundo share one table of colours, so the buttons of both must be numbered
    // alike, from 0 to 4.
    rt::ControlArray<rt::OptionButton>& opt_letra = controlArray<rt::OptionButton>(u"opt_letra"_qs);
    rt::ControlArray<rt::OptionButton>& opt_fundo = controlArray<rt::OptionButton>(u"opt_fundo"_qs);

    void cbo_fonte_Click();
    void cbo_fonte_Change();
    void cbo_tamanho_Click();
    void cbo_tamanho_Change();
    void chk_negrito_Click();
    void chk_italico_Click();
    void chk_sublinhado_Click();
    void opt_letra_Click(short Index);
    void opt_fundo_Click(short Index);
};
