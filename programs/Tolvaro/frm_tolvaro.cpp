#include "frm_tolvaro.h"

#include "values/conversions.h"
#include "values/dates.h"

FrmTolvaro::FrmTolvaro() : rt::Form(u"frm_tolvaro"_qs)
{
    on(msk_data, rt::event::Change, &FrmTolvaro::msk_data_Change);
    on(cmd_execute, rt::event::Click, &FrmTolvaro::cmd_execute_Click);
}

// The entry always holds the mask, so it is never empty: the first change enables for good.
void FrmTolvaro::msk_data_Change()
{
    if (msk_data.Text() == u"")
        cmd_execute.setEnabled(false);
    else
        cmd_execute.setEnabled(true);
}

// Today is read afresh for each test.
void FrmTolvaro::cmd_execute_Click()
{
    const double data = rt::toDate(msk_data.Text());
    if (data > rt::date())
        lbl_resposta.setCaption(u"Data digitada é maior que a data de hoje"_qs);
    else if (data < rt::date())
        lbl_resposta.setCaption(u"Data digitada é menor que a data de hoje"_qs);
    else if (data == rt::date())
        lbl_resposta.setCaption(u"Data digitada é igual que a data de hoje"_qs);
}
