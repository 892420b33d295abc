#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/menu.h"

// A menu bar with access keys, shortcuts and a separator; the one button ends the program on a
// left click and opens "Lançamento" as a pop-up on a right click; resting the pointer on it
// describes both.
class FrmTrampeiro : public rt::Form
{
public:
    FrmTrampeiro();

    rt::CommandButton& cmd_entradaesaida = control<rt::CommandButton>(u"cmd_entradaesaida"_qs);
    rt::Label& lbl_descricao2 = control<rt::Label>(u"lbl_descricao2"_qs);
    rt::Label& lbl_descricao1 = control<rt::Label>(u"lbl_descricao1"_qs);
    rt::Menu& mnu_cadastro = control<rt::Menu>(u"mnu_cadastro"_qs);
    rt::Menu& mnu_mercadoria = control<rt::Menu>(u"mnu_mercadoria"_qs);
    rt::Menu& mnu_fornecedor = control<rt::Menu>(u"mnu_fornecedor"_qs);
    rt::Menu& mnu_separacao = control<rt::Menu>(u"mnu_separacao"_qs);
    rt::Menu& mnu_sair = control<rt::Menu>(u"mnu_sair"_qs);
    rt::Menu& mnu_lancamento = control<rt::Menu>(u"mnu_lancamento"_qs);
    rt::Menu& mnu_entrada = control<rt::Menu>(u"mnu_entrada"_qs);
    rt::Menu& mnu_saida = control<rt::Menu>(u"mnu_saida"_qs);
    rt::Menu& mnu_relatorios = control<rt::Menu>(u"mnu_relatorios"_qs);
    rt::Menu& mnu_lerrelatorio = control<rt::Menu>(u"mnu_lerrelatorio"_qs);
    rt::Menu& mnu_limparrelatorio = control<rt::Menu>(u"mnu_limparrelatorio"_qs);
    rt::Menu& mnu_ajuda = control<rt::Menu>(u"mnu_ajuda"_qs);

    void Form_MouseMove(short Button, short Shift, float X, float Y);
    void cmd_entradaesaida_Click();
    void cmd_entradaesaida_MouseMove(short Button, short Shift, float X, float Y);
    void cmd_entradaesaida_MouseUp(short Button, short Shift, float X, float Y);
    void mnu_entrada_Click();
    void mnu_saida_Click();
    void mnu_sair_Click();
};
