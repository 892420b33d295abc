#include "frm_pandrilo.h"

FrmPandrilo::FrmPandrilo() : rt::Form(u"frm_pandrilo"_qs)
{
    on(cmd_corletra, rt::event::Click, &FrmPandrilo::cmd_corletra_Click);
    on(cmd_fonteletra, rt::event::Click, &FrmPandrilo::cmd_fonteletra_Click);
    on(cmd_abrir, rt::event::Click, &FrmPandrilo::cmd_abrir_Click);
    on(opt_salvar, rt::event::Click, &FrmPandrilo::opt_salvar_Click);
    on(cmd_imprimir, rt::event::Click, &FrmPandrilo::cmd_imprimir_Click);
}

// Whatever closed the dialog, the label takes the colour the control then holds.
void FrmPandrilo::cmd_corletra_Click()
{
    cdi_dialogo.ShowColor();
    lbl_teste.setForeColor(static_cast<quint32>(cdi_dialogo.Color()));
}

// The screen fonts. The font is copied one property at a time.
void FrmPandrilo::cmd_fonteletra_Click()
{
    cdi_dialogo.setFlags(rt::StandardDialog::ScreenFonts);
    cdi_dialogo.ShowFont();
    lbl_teste.setFontBold(cdi_dialogo.FontBold());
    lbl_teste.setFontItalic(cdi_dialogo.FontItalic());
    lbl_teste.setFontName(cdi_dialogo.FontName());
    lbl_teste.setFontSize(cdi_dialogo.FontSize());
}

void FrmPandrilo::cmd_abrir_Click() { cdi_dialogo.ShowOpen(); }

void FrmPandrilo::opt_salvar_Click() { cdi_dialogo.ShowSave(); }

void FrmPandrilo::cmd_imprimir_Click() { cdi_dialogo.ShowPrinter(); }
