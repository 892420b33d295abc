/*
 * Loads BRAZIL.GIF into pic_figura on a click; the name carries no folder.
 */
#include "frm_filho.h"

#include "controls/picture.h"

FrmFilho::FrmFilho() : rt::Form(u"frm_filho"_qs)
{
    on(cmd_abrirfigura, rt::event::Click, &FrmFilho::cmd_abrirfigura_Click);
}

void FrmFilho::cmd_abrirfigura_Click() { pic_figura.setPicture(rt::LoadPicture(u"BRAZIL.GIF"_qs)); }
