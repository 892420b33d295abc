/*
 * Filters digits out of the keys typed into txt_nome and ends the program from cmd_ok.
 */
#include "frm_desabnum.h"

#include "app/application.h"

FrmDesabnum::FrmDesabnum() : rt::Form(u"frm_desabnum"_qs)
{
    on(txt_nome, rt::event::KeyPress, &FrmDesabnum::txt_nome_KeyPress);
    on(cmd_ok, rt::event::Click, &FrmDesabnum::cmd_ok_Click);
}

void FrmDesabnum::txt_nome_KeyPress(short& KeyAscii)
{
    // 48 to 57 are the codes of '0' to '9'. A zero code cancels the key, so '7' (55) is dropped.
    if (KeyAscii >= 48 && KeyAscii <= 57)
        KeyAscii = 0;
}

void FrmDesabnum::cmd_ok_Click() { rt::End(); }
