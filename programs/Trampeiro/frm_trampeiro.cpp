/*
 * Wires one button and three menu items to their handlers. Pointer moves drive the two hint
 * labels: over the button they are filled, over the bare form they are cleared. The two
 * merchandise items only show a message, while the exit item and the button's click end the
 * program.
 */
#include "frm_trampeiro.h"

#include "app/application.h"
#include "app/message_box.h"

FrmTrampeiro::FrmTrampeiro() : rt::Form(u"frm_trampeiro"_qs)
{
    on(*this, rt::event::MouseMove, &FrmTrampeiro::Form_MouseMove);
    on(cmd_entradaesaida, rt::event::Click, &FrmTrampeiro::cmd_entradaesaida_Click);
    on(cmd_entradaesaida, rt::event::MouseMove, &FrmTrampeiro::cmd_entradaesaida_MouseMove);
    on(cmd_entradaesaida, rt::event::MouseUp, &FrmTrampeiro::cmd_entradaesaida_MouseUp);
    on(mnu_entrada, rt::event::Click, &FrmTrampeiro::mnu_entrada_Click);
    on(mnu_saida, rt::event::Click, &FrmTrampeiro::mnu_saida_Click);
    on(mnu_sair, rt::event::Click, &FrmTrampeiro::mnu_sair_Click);
}

void FrmTrampeiro::Form_MouseMove(short, short, float, float)
{
    lbl_descricao1.setCaption(u""_qs);
    lbl_descricao2.setCaption(u""_qs);
}

// End leaves by throwing EndRequest, so a statement placed after it would not run.
void FrmTrampeiro::cmd_entradaesaida_Click() { rt::End(); }

void FrmTrampeiro::cmd_entradaesaida_MouseMove(short, short, float, float)
{
    lbl_descricao1.setCaption(u"Botão Esquerdo: Sai do programa"_qs);
    lbl_descricao2.setCaption(u"Botão Direito: Exibe um menu popup"_qs);
}

void FrmTrampeiro::cmd_entradaesaida_MouseUp(short Button, short, float, float)
{
    // The left button is left to the Click handler; only the right one opens the menu here.
    if (Button == rt::RightButton)
        PopupMenu(mnu_lancamento);
}

void FrmTrampeiro::mnu_entrada_Click()
{
    rt::MsgBox(u"Menu Lançamento de Entrada de Mercadoria Acionado"_qs, rt::ButtonsOK);
}

void FrmTrampeiro::mnu_saida_Click()
{
    rt::MsgBox(u"Menu Lançamento de Saída de Mercadoria Acionado"_qs, rt::ButtonsOK);
}

void FrmTrampeiro::mnu_sair_Click() { rt::End(); }
