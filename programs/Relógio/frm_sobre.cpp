/*
 * Fills the about window with the form's icon and the program's title and version when it loads.
 */
#include "frm_sobre.h"

#include "app/app_object.h"
#include "values/conversions.h"

FrmSobre::FrmSobre() : rt::Form(u"frm_sobre"_qs)
{
    on(*this, rt::event::Load, &FrmSobre::Form_Load);
    on(cmd_ok, rt::event::Click, &FrmSobre::cmd_ok_Click);
}

void FrmSobre::Form_Load()
{
    img_appico.setPicture(Icon());
    lbl_title.setCaption(rt::App::Title());
    // Parts 1, 0 and 0 read "Version 1.0.0".
    lbl_versão.setCaption(u"Version "_qs + rt::toText(rt::App::Major()) + u"."_qs + rt::toText(rt::App::Minor()) +
                          u"."_qs + rt::toText(rt::App::Revision()));
}

// Hides the window without unloading it.
void FrmSobre::cmd_ok_Click() { setVisible(false); }
