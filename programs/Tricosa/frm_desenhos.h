#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/frame.h"
#include "controls/option_button.h"
#include "controls/shape.h"

// Three options choose a figure; "Desenhar" draws the one chosen last in the shape.
class FrmDesenhos : public rt::Form
{
public:
    FrmDesenhos();

    rt::CommandButton& cmd_sair = control<rt::CommandButton>(u"cmd_sair"_qs);
    rt::CommandButton& cmd_desenhar = control<rt::CommandButton>(u"cmd_desenhar"_qs);
    rt::Frame& frm_desenhos = control<rt::Frame>(u"frm_desenhos"_qs);
    rt::OptionButton& opt_circulo = control<rt::OptionButton>(u"opt_circulo"_qs);
    rt::OptionButton& Opt_quadrado = control<rt::OptionButton>(u"Opt_quadrado"_qs);
    rt::OptionButton& Opt_retangulo = control<rt::OptionButton>(u"Opt_retangulo"_qs);
    rt::ShapeControl& Shp_forma = control<rt::ShapeControl>(u"Shp_forma"_qs);

    // The caption of the option chosen last; empty while none has been chosen.
    QString TipoDesenho;

    void Opt_retangulo_Click();
    void Opt_quadrado_Click();
    void opt_circulo_Click();
    void cmd_desenhar_Click();
    void cmd_sair_Click();
};
