#include "frm_velquino.h"

FrmVelquino::FrmVelquino() : rt::Form(u"frm_velquino"_qs)
{
    on(cmd_corletra, rt::event::Click, &FrmVelquino::cmd_corletra_Click);
    on(cmd_fonteletra, rt::event::Click, &FrmVelquino::cmd_fonteletra_Click);
    on(cmd_abrir, rt::event::Click, &FrmVelquino::cmd_abrir_Click);
    on(opt_salvar, rt::event::Click, &FrmVelquino::opt_salvar_Click);
    on(cmd_imprimir, rt::event::Click, &FrmVelquino::cmd_imprimir_Click);
}

// Whatever closed the dialog, the label takes the colour the control then holds.
void FrmVelquino::cmd_corletra_Click()
{
    cdi_dialogo.ShowColor();
    lbl_teste.setForeColor(static_cast<quint32>(cdi_dialogo.Color()));
}

// The screen fonts. The font is copied one property at a time.
void FrmVelquino::cmd_fonteletra_Click()
{
    cdi_dialogo.setFlags(rt::StandardDialog::ScreenFonts);
    cdi_dialogo.ShowFont();
    lbl_teste.setFontBold(cdi_dialogo.FontBold());
    lbl_teste.setFontItalic(cdi_dialogo.FontItalic());
    lbl_teste.setFontName(cdi_dialogo.FontName());
    lbl_teste.setFontSize(cdi_dialogo.FontSize());
}

void FrmVelquino::cmd_abrir_Click() { cdi_dialogo.ShowOpen(); }

void FrmVelquino::opt_salvar_Click() { cdi_dialogo.ShowSave(); }

void FrmVelquino::cmd_imprimir_Click() { cdi_dialogo.ShowPrinter(); }
