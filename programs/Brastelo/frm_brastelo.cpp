/*
 * Opens or closes the spouse's name according to element 0 of the marital status options, and
 * brings the focus back to that box when it is left empty. Either button ends the program without
 * reading the entries.
 */
#include "frm_brastelo.h"

#include "app/application.h"
#include "app/message_box.h"

FrmBrastelo::FrmBrastelo() : rt::Form(u"frm_brastelo"_qs)
{
    on(opt_estadocivil, rt::event::Click, &FrmBrastelo::opt_estadocivil_Click);
    on(txt_nomeconjuge, rt::event::LostFocus, &FrmBrastelo::txt_nomeconjuge_LostFocus);
    on(cmd_ok, rt::event::Click, &FrmBrastelo::cmd_ok_Click);
    on(cmd_cancelar, rt::event::Click, &FrmBrastelo::cmd_cancelar_Click);
}

// Only "Casado" (element 0) has a spouse, whichever button was chosen.
void FrmBrastelo::opt_estadocivil_Click(short Index)
{
    // Both are set before SetFocus below, so the box is already enabled when it is given the
    // focus.
    lbl_nomeconjuge.setEnabled(opt_estadocivil(0).Value());
    txt_nomeconjuge.setEnabled(opt_estadocivil(0).Value());
    if (Index == 0)
        txt_nomeconjuge.SetFocus();
}

void FrmBrastelo::txt_nomeconjuge_LostFocus()
{
    // Only a truly empty text is refused; a single blank counts as filled in.
    if (txt_nomeconjuge.Text() != u""_qs)
        return;
    rt::MsgBox(u"Preenchimento Obrigatório"_qs, rt::ButtonsOK);
    txt_nomeconjuge.SetFocus();
}

void FrmBrastelo::cmd_ok_Click() { rt::End(); }

void FrmBrastelo::cmd_cancelar_Click() { rt::End(); }
