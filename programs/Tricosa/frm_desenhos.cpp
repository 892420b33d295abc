/*
 * Choosing an option only stores its caption in TipoDesenho; the shape changes later, when the
 * draw button compares that text with three fixed names.
 */
#include "frm_desenhos.h"

#include "app/application.h"
#include "app/message_box.h"

FrmDesenhos::FrmDesenhos() : rt::Form(u"frm_desenhos"_qs)
{
    on(Opt_retangulo, rt::event::Click, &FrmDesenhos::Opt_retangulo_Click);
    on(Opt_quadrado, rt::event::Click, &FrmDesenhos::Opt_quadrado_Click);
    on(opt_circulo, rt::event::Click, &FrmDesenhos::opt_circulo_Click);
    on(cmd_desenhar, rt::event::Click, &FrmDesenhos::cmd_desenhar_Click);
    on(cmd_sair, rt::event::Click, &FrmDesenhos::cmd_sair_Click);
}

void FrmDesenhos::Opt_retangulo_Click() { TipoDesenho = Opt_retangulo.Caption(); }

void FrmDesenhos::Opt_quadrado_Click() { TipoDesenho = Opt_quadrado.Caption(); }

void FrmDesenhos::opt_circulo_Click() { TipoDesenho = opt_circulo.Caption(); }

void FrmDesenhos::cmd_desenhar_Click()
{
    // No option has been clicked yet, so the shape is left as it is.
    if (TipoDesenho == u"") {
        rt::MsgBox(u"Selecione uma forma!"_qs, rt::ButtonsOK);
        return;
    }
    // The names must equal the option captions exactly, accents included: with a caption of
    // "Retangulo" no branch would match and the shape would stay unchanged.
    if (TipoDesenho == u"Retângulo")
        Shp_forma.setShape(rt::ShapeControl::Rectangle);
    else if (TipoDesenho == u"Quadrado")
        Shp_forma.setShape(rt::ShapeControl::Square);
    else if (TipoDesenho == u"Círculo")
        Shp_forma.setShape(rt::ShapeControl::Circle);
}

void FrmDesenhos::cmd_sair_Click() { rt::End(); }
