#pragma once

#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/picture_box.h"

// A child window: a button that loads one fixed picture into its picture box.
class FrmFilho : public rt::Form
{
public:
    FrmFilho();

    rt::PictureBox& pic_figura = control<rt::PictureBox>(u"pic_figura"_qs);
    rt::CommandButton& cmd_abrirfigura = control<rt::CommandButton>(u"cmd_abrirfigura"_qs);

    void cmd_abrirfigura_Click();
};
