#include "frm_gradisco.h"

#include "values/conversions.h"

FrmGradisco::FrmGradisco() : rt::Form(u"frm_gradisco"_qs)
{
    on(msk_datahora, rt::event::Change, &FrmGradisco::msk_datahora_Change);
    on(msk_datahora, rt::event::EntryError, &FrmGradisco::msk_datahora_EntryError);
}

// The entry as displayed, then the two other forms of it that the control offers by number.
void FrmGradisco::msk_datahora_Change()
{
    lbl_1.setCaption(msk_datahora.Text());
    lbl_2.setCaption(rt::toText(msk_datahora.Member(rt::MaskedEdit::TypedTextNumber)));
    lbl_3.setCaption(rt::toText(msk_datahora.Member(rt::MaskedEdit::BlankedTextNumber)));
}

void FrmGradisco::msk_datahora_EntryError(const QString&, short) { Print(u"Erro de digitação"_qs); }
