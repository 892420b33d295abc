/*
 * Runs a form in which a change to the name enables the choices, and the first-purchase options or
 * the purchase value decide which invoice terms are enabled. The option clicks and the value's
 * Change handler write the same three check boxes, so whichever event came last decides their
 * state. The KeyPress handlers filter typing by writing 0 over the key code they were passed.
 */
#include "frm_bentavo.h"

#include "values/conversions.h"

FrmBentavo::FrmBentavo() : rt::Form(u"frm_bentavo"_qs)
{
    on(txt_nomecliente, rt::event::KeyPress, &FrmBentavo::txt_nomecliente_KeyPress);
    on(txt_nomecliente, rt::event::Change, &FrmBentavo::txt_nomecliente_Change);
    on(txt_valorcompra, rt::event::KeyPress, &FrmBentavo::txt_valorcompra_KeyPress);
    on(txt_valorcompra, rt::event::Change, &FrmBentavo::txt_valorcompra_Change);
    on(opt_sim, rt::event::Click, &FrmBentavo::opt_sim_Click);
    on(opt_nao, rt::event::Click, &FrmBentavo::opt_nao_Click);
}

// No digits in a name.
void FrmBentavo::txt_nomecliente_KeyPress(short& KeyAscii)
{
    // Codes 48 to 57 are '0' to '9': '7' (55) becomes 0, while 'a' (97) is left as it is.
    if (KeyAscii >= 48 && KeyAscii <= 57)
        KeyAscii = 0;
}

void FrmBentavo::txt_nomecliente_Change()
{
    opt_sim.setEnabled(true);
    opt_nao.setEnabled(true);
    opt_zelmarpondeiro.setEnabled(true);
    opt_ustavotormel.setEnabled(true);
    opt_olvidatormel.setEnabled(true);
    opt_bramovardeza.setEnabled(true);
}

// Only codes below 65 in a value: control keys, the blank, digits and signs.
void FrmBentavo::txt_valorcompra_KeyPress(short& KeyAscii)
{
    // 65 is 'A', so letters are dropped, while '5' (53), the comma (44) and Backspace (8) stay;
    // the second test is needed because a negative code would pass the first.
    if (KeyAscii >= 65 || KeyAscii < 0)
        KeyAscii = 0;
}

void FrmBentavo::txt_valorcompra_Change()
{
    const bool primeiraCompra = opt_sim.Value();
    const double valor = rt::toDouble(txt_valorcompra.Text());
    // The limit is exclusive: with opt_sim chosen, 200 keeps the two later terms closed and 250
    // opens them.
    if (primeiraCompra && valor > 200) {
        chk_avista.setEnabled(true);
        chk_30dias.setEnabled(true);
        chk_60dias.setEnabled(true);
    } else {
        chk_avista.setEnabled(true);
        chk_30dias.setEnabled(false);
        chk_60dias.setEnabled(false);
    }
}

void FrmBentavo::opt_sim_Click()
{
    // The purchase value is not read here; the next change in its box decides the terms again.
    chk_avista.setEnabled(true);
    chk_30dias.setEnabled(false);
    chk_60dias.setEnabled(false);
}

void FrmBentavo::opt_nao_Click()
{
    chk_avista.setEnabled(true);
    chk_30dias.setEnabled(true);
    chk_60dias.setEnabled(true);
}
