#include "frm_saltavo.h"

#include "app/send_keys.h"

FrmSaltavo::FrmSaltavo() : rt::Form(u"frm_saltavo"_qs)
{
    on(*this, rt::event::KeyPress, &FrmSaltavo::Form_KeyPress);
    on(cmd_fechar, rt::event::Click, &FrmSaltavo::cmd_fechar_Click);
}

// Enter becomes a Tab, delivered once this handler has returned; the Enter itself is dropped.
void FrmSaltavo::Form_KeyPress(short& KeyAscii)
{
    if (KeyAscii == rt::KeyEnter) {
        rt::SendKeys(u"{TAB}"_qs);
        KeyAscii = 0;
    }
}

void FrmSaltavo::cmd_fechar_Click() { Unload(); }
