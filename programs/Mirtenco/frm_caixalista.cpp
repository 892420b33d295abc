/*
 * Shows the entry count, the selected index or the selected text of lst_nomes in one shared label,
 * each result replacing the last.
 */
#include "frm_caixalista.h"

#include "values/conversions.h"

FrmCaixalista::FrmCaixalista() : rt::Form(u"frm_caixalista"_qs)
{
    on(lst_nomes, rt::event::Click, &FrmCaixalista::lst_nomes_Click);
    on(cmd_quantidade, rt::event::Click, &FrmCaixalista::cmd_quantidade_Click);
    on(cmd_indice, rt::event::Click, &FrmCaixalista::cmd_indice_Click);
    on(cmd_text, rt::event::Click, &FrmCaixalista::cmd_text_Click);
}

// A selection can be moved but never removed, so nothing greys these buttons again.
void FrmCaixalista::lst_nomes_Click()
{
    // These two buttons report on the selected entry, so they are opened once a click has chosen
    // one. The count needs no selection, so cmd_quantidade is left alone.
    cmd_indice.setEnabled(true);
    cmd_text.setEnabled(true);
}

void FrmCaixalista::cmd_quantidade_Click()
{
    const short quantidade = static_cast<short>(lst_nomes.ListCount());
    lbl_quantidade.setCaption(rt::toText(quantidade));
}

void FrmCaixalista::cmd_indice_Click()
{
    const short indice = static_cast<short>(lst_nomes.ListIndex());
    lbl_quantidade.setCaption(rt::toText(indice));
}

void FrmCaixalista::cmd_text_Click() { lbl_quantidade.setCaption(lst_nomes.Text()); }
