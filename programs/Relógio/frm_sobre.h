/*
 * Binds the about window's controls by name. Form_Load writes the icon, the title and the version,
 * and cmd_ok_Click hides the window; lbl_considerações is written by neither.
 */
#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/image.h"
#include "controls/label.h"

// The about window.
class FrmSobre : public rt::Form
{
public:
    FrmSobre();

    rt::CommandButton& cmd_ok = control<rt::CommandButton>(u"cmd_ok"_qs);
    rt::Image& img_appico = control<rt::Image>(u"img_appico"_qs);
    rt::Label& lbl_considerações = control<rt::Label>(u"lbl_considerações"_qs);
    rt::Label& lbl_versão = control<rt::Label>(u"lbl_versão"_qs);
    rt::Label& lbl_title = control<rt::Label>(u"lbl_title"_qs);

    void Form_Load();
    void cmd_ok_Click();
};
