/*
 * Binds a list, its buttons and a result label to their named controls. A click on the list opens
 * two of the buttons, and each button writes its answer to the same label.
 */
#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/list_box.h"

// Three buttons that each show one property of a sorted list of names.
class FrmCaixalista : public rt::Form
{
public:
    FrmCaixalista();

    rt::CommandButton& cmd_text = control<rt::CommandButton>(u"cmd_text"_qs);
    rt::CommandButton& cmd_indice = control<rt::CommandButton>(u"cmd_indice"_qs);
    rt::CommandButton& cmd_quantidade = control<rt::CommandButton>(u"cmd_quantidade"_qs);
    rt::ListBox& lst_nomes = control<rt::ListBox>(u"lst_nomes"_qs);
    // Shared by the three buttons: besides the count it also shows the index and the text.
    rt::Label& lbl_quantidade = control<rt::Label>(u"lbl_quantidade"_qs);

    void lst_nomes_Click();
    void cmd_quantidade_Click();
    void cmd_indice_Click();
    void cmd_text_Click();
};
