/*
 * Declares the goods form: a text box, a list, a label and three buttons, with the handlers that
 * tie them together. The goods are held in the list box itself, and the class keeps no second copy
 * to be updated.
 */
#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/textbox.h"

// A list of goods: typed names are added, the selected one removed, or all cleared.
class FrmDrovelha : public rt::Form
{
public:
    FrmDrovelha();

    rt::CommandButton& cmd_limpartudo = control<rt::CommandButton>(u"cmd_limpartudo"_qs);
    rt::CommandButton& cmd_remover = control<rt::CommandButton>(u"cmd_remover"_qs);
    rt::CommandButton& cmd_adicionar = control<rt::CommandButton>(u"cmd_adicionar"_qs);
    // Click on the list opens the remove and clear buttons, while DblClick only writes the item's
    // name into lbl_mercadoria.
    rt::ListBox& lst_mercadoria = control<rt::ListBox>(u"lst_mercadoria"_qs);
    rt::TextBox& txt_mercadoria = control<rt::TextBox>(u"txt_mercadoria"_qs);
    rt::Label& lbl_mercadoria = control<rt::Label>(u"lbl_mercadoria"_qs);

    void txt_mercadoria_Change();
    void cmd_adicionar_Click();
    void lst_mercadoria_Click();
    void lst_mercadoria_DblClick();
    void cmd_remover_Click();
    void cmd_limpartudo_Click();
};
