#pragma once

#include "controls/form.h"
#include "controls/menu.h"
#include "controls/textbox.h"

// A source text box and up to three buffers made and destroyed at run time; each buffer has
// its copy, cut and paste items in the "Editar" menu.
class FrmZumbrela : public rt::Form
{
public:
    FrmZumbrela();

    rt::ControlArray<rt::TextBox>& txt_buffer = controlArray<rt::TextBox>(u"txt_buffer"_qs);
    rt::TextBox& txt_origem = control<rt::TextBox>(u"txt_origem"_qs);
    rt::Menu& mnu_arquivo = control<rt::Menu>(u"mnu_arquivo"_qs);
    rt::Menu& mnu_criarbuffer = control<rt::Menu>(u"mnu_criarbuffer"_qs);
    rt::Menu& mnu_apagarbuffer = control<rt::Menu>(u"mnu_apagarbuffer"_qs);
    rt::Menu& mnu_sair = control<rt::Menu>(u"mnu_sair"_qs);
    rt::Menu& mnu_editar = control<rt::Menu>(u"mnu_editar"_qs);
    rt::ControlArray<rt::Menu>& mnu_copiar = controlArray<rt::Menu>(u"mnu_copiar"_qs);
    rt::ControlArray<rt::Menu>& mnu_cortar = controlArray<rt::Menu>(u"mnu_cortar"_qs);
    rt::ControlArray<rt::Menu>& mnu_colar = controlArray<rt::Menu>(u"mnu_colar"_qs);

    // How many buffers are shown: 0 to 3.
    qint16 NumBuffers = 0;

    void mnu_criarbuffer_Click();
    void mnu_apagarbuffer_Click();
    void mnu_sair_Click();
    void mnu_copiar_Click(short Index);
    void mnu_cortar_Click(short Index);
    void mnu_colar_Click(short Index);
};
