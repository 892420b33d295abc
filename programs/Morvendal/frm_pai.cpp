/*
 * Turns the parent's menu clicks into new child windows and window layouts, the latter by passing
 * a mode to Arrange.
 */
#include "frm_pai.h"

#include "app/application.h"
#include "frm_filho.h"

FrmPai::FrmPai() : rt::MDIForm(u"frm_pai"_qs)
{
    on(mnu_novoarquivo, rt::event::Click, &FrmPai::mnu_novoarquivo_Click);
    on(mnu_horizontal, rt::event::Click, &FrmPai::mnu_horizontal_Click);
    on(mnu_vertical, rt::event::Click, &FrmPai::mnu_vertical_Click);
    on(mnu_cascata, rt::event::Click, &FrmPai::mnu_cascata_Click);
}

// Asks for a new instance at each click, so three clicks add three separate child windows.
void FrmPai::mnu_novoarquivo_Click() { rt::Application::newInstance<FrmFilho>().Show(); }

void FrmPai::mnu_horizontal_Click() { Arrange(TileHorizontal); }

void FrmPai::mnu_vertical_Click() { Arrange(TileVertical); }

void FrmPai::mnu_cascata_Click() { Arrange(Cascade); }
