/*
 * Binds the parent window's menus by name and declares a handler for each item that acts: one adds
 * a child window, the others rearrange those already open.
 */
#pragma once

#include "controls/mdi_form.h"
#include "controls/menu.h"

// The parent window: opens, arranges and lists the child windows.
class FrmPai : public rt::MDIForm
{
public:
    FrmPai();

    // Neither this menu nor mnu_janela has a click handler in this class.
    rt::Menu& mnu_arquivo = control<rt::Menu>(u"mnu_arquivo"_qs);
    rt::Menu& mnu_novoarquivo = control<rt::Menu>(u"mnu_novoarquivo"_qs);
    rt::Menu& mnu_janela = control<rt::Menu>(u"mnu_janela"_qs);
    rt::Menu& mnu_horizontal = control<rt::Menu>(u"mnu_horizontal"_qs);
    rt::Menu& mnu_vertical = control<rt::Menu>(u"mnu_vertical"_qs);
    rt::Menu& mnu_cascata = control<rt::Menu>(u"mnu_cascata"_qs);

    void mnu_novoarquivo_Click();
    void mnu_horizontal_Click();
    void mnu_vertical_Click();
    void mnu_cascata_Click();
};
