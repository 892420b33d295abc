/*
 * Fills four labels from the running program's rt::App values when the form loads, and ends the
 * program when cmd_sair is clicked.
 */
#include "frm_app.h"

#include "app/app_object.h"
#include "app/application.h"
#include "values/conversions.h"

FrmApp::FrmApp() : rt::Form(u"frm_app"_qs)
{
    on(*this, rt::event::Load, &FrmApp::Form_Load);
    on(cmd_sair, rt::event::Click, &FrmApp::cmd_sair_Click);
}

void FrmApp::Form_Load()
{
    lbl_dir.setCaption(rt::App::Path());
    lbl_id.setCaption(rt::toText(rt::App::ThreadID()));
    lbl_nome.setCaption(rt::App::EXEName());
    lbl_titulo.setCaption(rt::App::Title());
}

void FrmApp::cmd_sair_Click() { rt::End(); }
