/*
 * Each button stores its own text in teste and copies it to lbl_treino, so the last click decides
 * both.
 */
#include "frm_pelunco.h"

FrmPelunco::FrmPelunco() : rt::Form(u"frm_pelunco"_qs)
{
    on(cmd_primeiroteste, rt::event::Click, &FrmPelunco::cmd_primeiroteste_Click);
    on(cmd_segundoteste, rt::event::Click, &FrmPelunco::cmd_segundoteste_Click);
}

void FrmPelunco::cmd_primeiroteste_Click()
{
    teste = u"1° Teste"_qs;
    lbl_treino.setCaption(teste);
}

void FrmPelunco::cmd_segundoteste_Click()
{
    teste = u"2° Teste"_qs;
    lbl_treino.setCaption(teste);
}
