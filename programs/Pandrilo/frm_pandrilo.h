#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/standard_dialog.h"

// A big label whose colour and font the standard colour and font dialogs choose; the open,
// save and print dialogs are only shown.
class FrmPandrilo : public rt::Form
{
public:
    FrmPandrilo();

    rt::CommandButton& cmd_abrir = control<rt::CommandButton>(u"cmd_abrir"_qs);
    rt::CommandButton& cmd_imprimir = control<rt::CommandButton>(u"cmd_imprimir"_qs);
    rt::CommandButton& opt_salvar = control<rt::CommandButton>(u"opt_salvar"_qs);
    rt::CommandButton& cmd_fonteletra = control<rt::CommandButton>(u"cmd_fonteletra"_qs);
    rt::CommandButton& cmd_corletra = control<rt::CommandButton>(u"cmd_corletra"_qs);
    rt::StandardDialog& cdi_dialogo = control<rt::StandardDialog>(u"cdi_dialogo"_qs);
    rt::Label& lbl_teste = control<rt::Label>(u"lbl_teste"_qs);

    void cmd_corletra_Click();
    void cmd_fonteletra_Click();
    void cmd_abrir_Click();
    void opt_salvar_Click();
    void cmd_imprimir_Click();
};
