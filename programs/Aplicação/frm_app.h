/*
 * Declares the form's controls as references obtained by name, plus the two handlers that its
 * constructor connects to events.
 */
#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"

// The program's own identity, as the runtime knows it.
class FrmApp : public rt::Form
{
public:
    FrmApp();

    // These initialisers run after the rt::Form base is built and before the constructor body, so
    // on() finds cmd_sair already bound.
    rt::CommandButton& cmd_sair = control<rt::CommandButton>(u"cmd_sair"_qs);
    rt::Label& lbl_dir = control<rt::Label>(u"lbl_dir"_qs);
    rt::Label& lbl_id = control<rt::Label>(u"lbl_id"_qs);
    rt::Label& lbl_titulo = control<rt::Label>(u"lbl_titulo"_qs);
    rt::Label& lbl_nome = control<rt::Label>(u"lbl_nome"_qs);
    // Form_Load sets no caption on this or the next three labels.
    rt::Label& lbl_appid = control<rt::Label>(u"lbl_appid"_qs);
    rt::Label& lbl_appdir = control<rt::Label>(u"lbl_appdir"_qs);
    rt::Label& lbl_apptitulo = control<rt::Label>(u"lbl_apptitulo"_qs);
    rt::Label& lbl_appnome = control<rt::Label>(u"lbl_appnome"_qs);

    void Form_Load();
    void cmd_sair_Click();
};
