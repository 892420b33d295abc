#include "frm_pai.h"

#include "app/application.h"
#include "frm_filho.h"

FrmPai::FrmPai() : rt::MDIForm(u"frm_pai"_qs)
{
    on(mnu_novoarquivo, u"Click"_qs, &FrmPai::mnu_novoarquivo_Click);
    on(mnu_horizontal, u"Click"_qs, &FrmPai::mnu_horizontal_Click);
    on(mnu_vertical, u"Click"_qs, &FrmPai::mnu_vertical_Click);
    on(mnu_cascata, u"Click"_qs, &FrmPai::mnu_cascata_Click);
}

void FrmPai::mnu_novoarquivo_Click() { rt::Application::newInstance<FrmFilho>().Show(); }

void FrmPai::mnu_horizontal_Click() { Arrange(1); }

void FrmPai::mnu_vertical_Click() { Arrange(2); }

void FrmPai::mnu_cascata_Click() { Arrange(0); }
