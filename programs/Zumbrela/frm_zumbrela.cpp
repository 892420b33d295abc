/*
 * Keeps up to three text buffers beside a source box. NumBuffers ties four control arrays
 * together: the buffer at an index belongs with the copy, cut and paste items at the same index,
 * which the menu passes to the handlers. Buffers are added and removed at the high end, so the
 * indices in use run from 0 without gaps.
 */
#include "frm_zumbrela.h"

#include "app/application.h"
#include "values/conversions.h"

FrmZumbrela::FrmZumbrela() : rt::Form(u"frm_zumbrela"_qs)
{
    on(mnu_criarbuffer, rt::event::Click, &FrmZumbrela::mnu_criarbuffer_Click);
    on(mnu_apagarbuffer, rt::event::Click, &FrmZumbrela::mnu_apagarbuffer_Click);
    on(mnu_sair, rt::event::Click, &FrmZumbrela::mnu_sair_Click);
    on(mnu_copiar, rt::event::Click, &FrmZumbrela::mnu_copiar_Click);
    on(mnu_cortar, rt::event::Click, &FrmZumbrela::mnu_cortar_Click);
    on(mnu_colar, rt::event::Click, &FrmZumbrela::mnu_colar_Click);
}

void FrmZumbrela::mnu_criarbuffer_Click()
{
    // The count is also the next free index: with 2 buffers, index 2 is loaded 1500 below box 1,
    // its items are numbered 3 and the count becomes 3.
    const qint16 n = NumBuffers;
    if (n >= 3)
        return;
    // Element 0 is not loaded here, so it must already exist; deleting likewise hides it rather
    // than unloading it.
    if (n > 0) {
        txt_buffer.Load(n);
        const qint16 previous = rt::toInteger(n - 1.0);
        const float top = static_cast<float>(txt_buffer(previous).Top()) + 1500.0f;
        txt_buffer(n).setTop(static_cast<int>(top));
        mnu_copiar.Load(n);
        mnu_cortar.Load(n);
        mnu_colar.Load(n);
    }
    txt_buffer(n).setVisible(true);
    const QString number = rt::toSignedText(rt::toInteger(n + 1.0));
    mnu_copiar(n).setCaption(u"Copiar #"_qs + number);
    mnu_cortar(n).setCaption(u"Cortar #"_qs + number);
    mnu_colar(n).setCaption(u"Colar #"_qs + number);
    mnu_copiar(n).setVisible(true);
    mnu_cortar(n).setVisible(true);
    mnu_colar(n).setVisible(true);
    mnu_editar.setEnabled(true);
    NumBuffers = rt::toInteger(n + 1.0);
}

void FrmZumbrela::mnu_apagarbuffer_Click()
{
    const qint16 n = NumBuffers;
    if (n > 1) {
        const qint16 last = rt::toInteger(n - 1.0);
        txt_buffer.Unload(last);
        mnu_copiar.Unload(last);
        mnu_cortar.Unload(last);
        mnu_colar.Unload(last);
        NumBuffers = last;
    } else if (n == 1) {
        txt_buffer(0).setText(u""_qs);
        txt_buffer(0).setVisible(false);
        NumBuffers = 0;
    }
}

void FrmZumbrela::mnu_sair_Click() { rt::End(); }

void FrmZumbrela::mnu_copiar_Click(short Index)
{
    txt_buffer(Index).setSelText(txt_origem.SelText());
    txt_origem.setSelLength(0);
}

void FrmZumbrela::mnu_cortar_Click(short Index)
{
    txt_buffer(Index).setSelText(txt_origem.SelText());
    txt_origem.setSelText(u""_qs);
}

// Moves rather than copies: the buffer's whole text goes in, whatever is selected there, and the
// buffer is then emptied.
void FrmZumbrela::mnu_colar_Click(short Index)
{
    txt_origem.setSelText(txt_buffer(Index).Text());
    txt_buffer(Index).setText(u""_qs);
}
