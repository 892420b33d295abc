#include "frm_datahora.h"

#include "values/conversions.h"
#include "values/dates.h"

FrmDatahora::FrmDatahora() : rt::Form(u"frm_datahora"_qs)
{
    on(txt_datacompra, rt::event::Change, &FrmDatahora::txt_datacompra_Change);
    on(txt_diasprazo, rt::event::Change, &FrmDatahora::txt_diasprazo_Change);
    on(cmd_calcule, rt::event::Click, &FrmDatahora::cmd_calcule_Click);
}

// Once opened, the days box and the button stay open whatever the boxes hold.
void FrmDatahora::txt_datacompra_Change() { txt_diasprazo.setEnabled(true); }

void FrmDatahora::txt_diasprazo_Change() { cmd_calcule.setEnabled(true); }

void FrmDatahora::cmd_calcule_Click()
{
    const QString diasPrazo = txt_diasprazo.Text();
    const QString dataCompra = txt_datacompra.Text();
    // The days are read first: a plain number is a date value of that many days.
    const double dias = rt::toDate(diasPrazo);
    const double compra = rt::toDate(dataCompra);
    double diaPagamento = rt::toDate(compra + dias);
    if (rt::weekday(diaPagamento) == rt::Sunday)
        diaPagamento = rt::toDate(diaPagamento + 1);
    lbl_diapagamento.setCaption(rt::dateToText(diaPagamento));
}
