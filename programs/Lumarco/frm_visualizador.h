/*
 * Declares the browser form and binds its controls by name. The references are set by the member
 * initialisers, before the constructor body connects the handlers, so the handlers can rely on
 * them. Control passes from drv_drive to dir_pastas to fil_imagem through their Change events, and
 * a file click ends the chain.
 */
#pragma once

#include "controls/dir_list_box.h"
#include "controls/drive_list_box.h"
#include "controls/file_list_box.h"
#include "controls/form.h"
#include "controls/frame.h"
#include "controls/image.h"
#include "controls/option_button.h"

// The picture browser: drive, folder and file lists chained to an image area.
class FrmVisualizador : public rt::Form
{
public:
    FrmVisualizador();

    rt::Frame& fra_tamanho = control<rt::Frame>(u"fra_tamanho"_qs);
    rt::OptionButton& opt_original = control<rt::OptionButton>(u"opt_original"_qs);
    rt::OptionButton& opt_ajustar = control<rt::OptionButton>(u"opt_ajustar"_qs);
    rt::FileListBox& fil_imagem = control<rt::FileListBox>(u"fil_imagem"_qs);
    rt::DirListBox& dir_pastas = control<rt::DirListBox>(u"dir_pastas"_qs);
    rt::DriveListBox& drv_drive = control<rt::DriveListBox>(u"drv_drive"_qs);
    rt::Image& img_imagem = control<rt::Image>(u"img_imagem"_qs);

    void drv_drive_Change();
    void dir_pastas_Change();
    void fil_imagem_Click();
    void opt_ajustar_Click();
    void opt_original_Click();
};
