/*
 * Keeps a list of goods and enables each button only when its action makes sense: adding needs a
 * typed name, while removing and clearing wait for a click in the list. The handlers pass this
 * state on through the controls' enabled flags, so each one that changes the list also resets its
 * buttons.
 */
#include "frm_drovelha.h"

FrmDrovelha::FrmDrovelha() : rt::Form(u"frm_drovelha"_qs)
{
    on(txt_mercadoria, rt::event::Change, &FrmDrovelha::txt_mercadoria_Change);
    on(cmd_adicionar, rt::event::Click, &FrmDrovelha::cmd_adicionar_Click);
    on(lst_mercadoria, rt::event::Click, &FrmDrovelha::lst_mercadoria_Click);
    on(lst_mercadoria, rt::event::DblClick, &FrmDrovelha::lst_mercadoria_DblClick);
    on(cmd_remover, rt::event::Click, &FrmDrovelha::cmd_remover_Click);
    on(cmd_limpartudo, rt::event::Click, &FrmDrovelha::cmd_limpartudo_Click);
}

// A name of blanks is still a name that can be added.
void FrmDrovelha::txt_mercadoria_Change()
{
    if (txt_mercadoria.Text() == u""_qs)
        cmd_adicionar.setEnabled(false);
    else
        cmd_adicionar.setEnabled(true);
}

void FrmDrovelha::cmd_adicionar_Click()
{
    // The text must be added before the next line empties the box, or the item would be blank.
    lst_mercadoria.AddItem(txt_mercadoria.Text());
    txt_mercadoria.setText(u""_qs);
    // The box is empty now, the same state in which txt_mercadoria_Change closes the button.
    cmd_adicionar.setEnabled(false);
}

void FrmDrovelha::lst_mercadoria_Click()
{
    // A click in the list is what opens both buttons, so clearing everything also waits for one.
    cmd_remover.setEnabled(true);
    cmd_limpartudo.setEnabled(true);
}

void FrmDrovelha::lst_mercadoria_DblClick()
{
    // The caption names the item that the list reports as its current text.
    lbl_mercadoria.setCaption(lst_mercadoria.Text() + u" é uma mercadoria cadastrada"_qs);
}

// Every removal leaves nothing selected, so both buttons go grey until the next selection.
void FrmDrovelha::cmd_remover_Click()
{
    // The index is taken at the moment of the click, which is why the button opens only after a
    // click in the list.
    lst_mercadoria.RemoveItem(lst_mercadoria.ListIndex());
    cmd_remover.setEnabled(false);
    cmd_limpartudo.setEnabled(false);
    // The caption may name the item just removed, so it is emptied too.
    lbl_mercadoria.setCaption(u""_qs);
}

void FrmDrovelha::cmd_limpartudo_Click()
{
    lst_mercadoria.Clear();
    lbl_mercadoria.setCaption(u""_qs);
    cmd_remover.setEnabled(false);
    cmd_limpartudo.setEnabled(false);
}
