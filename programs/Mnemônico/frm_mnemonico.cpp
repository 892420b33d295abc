/*
 * Ends the whole program when cmd_fechar is clicked.
 */
#include "frm_mnemonico.h"

#include "app/application.h"

FrmMnemonico::FrmMnemonico() : rt::Form(u"frm_mnemonico"_qs)
{
    on(cmd_fechar, rt::event::Click, &FrmMnemonico::cmd_fechar_Click);
}

void FrmMnemonico::cmd_fechar_Click() { rt::End(); }
