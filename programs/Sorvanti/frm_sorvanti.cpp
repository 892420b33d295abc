#include "frm_sorvanti.h"

#include "values/conversions.h"
#include "values/math_functions.h"

FrmSorvanti::FrmSorvanti() : rt::Form(u"frm_sorvanti"_qs)
{
    on(cmd_execute, rt::event::Click, &FrmSorvanti::cmd_execute_Click);
}

// Each row reads the box afresh; a failing row leaves the rows after it as they were.
void FrmSorvanti::cmd_execute_Click()
{
    lbl_abs.setCaption(u"Função ABS: "_qs + rt::toText(rt::Abs(rt::toDouble(txt_digitenumero.Text()))));
    lbl_fix.setCaption(u"Função FIX: "_qs + rt::toText(rt::Fix(rt::toDouble(txt_digitenumero.Text()))));
    lbl_int.setCaption(u"Função INT: "_qs + rt::toText(rt::Int(rt::toDouble(txt_digitenumero.Text()))));
    lbl_sgn.setCaption(u"Função SGN: "_qs + rt::toText(rt::toInteger(rt::Sgn(rt::toDouble(txt_digitenumero.Text())))));
    lbl_sqr.setCaption(u"Função SQR: "_qs + rt::toText(rt::Sqr(rt::toDouble(txt_digitenumero.Text()))));
}
