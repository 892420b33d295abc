/*
 * Chains three lists to a picture: a new drive moves the folder list, a new folder moves the file
 * list, and a clicked file is loaded into img_imagem. The two options switch the image's
 * stretching. A drive that fails is reported in a message box, while the other handlers skip a
 * failing statement silently.
 */
#include "frm_visualizador.h"

#include "app/error_modes.h"
#include "app/message_box.h"
#include "controls/picture.h"
#include "values/conversions.h"

FrmVisualizador::FrmVisualizador() : rt::Form(u"frm_visualizador"_qs)
{
    on(drv_drive, rt::event::Change, &FrmVisualizador::drv_drive_Change);
    on(dir_pastas, rt::event::Change, &FrmVisualizador::dir_pastas_Change);
    on(fil_imagem, rt::event::Click, &FrmVisualizador::fil_imagem_Click);
    on(opt_ajustar, rt::event::Click, &FrmVisualizador::opt_ajustar_Click);
    on(opt_original, rt::event::Click, &FrmVisualizador::opt_original_Click);
}

void FrmVisualizador::drv_drive_Change()
{
    rt::OnErrorGoTo([&] { dir_pastas.setPath(drv_drive.Drive()); },
                    [&] {
                        rt::MsgBox(u"Ocorreu o seguinte erro: "_qs + rt::toText(rt::Err().Number) + u" - "_qs +
                                       rt::Err().Description,
                                   rt::ButtonsOK);
                    });
}

void FrmVisualizador::dir_pastas_Change()
{
    rt::ResumeNext([&] { fil_imagem.setPath(dir_pastas.Path()); });
}

void FrmVisualizador::fil_imagem_Click()
{
    // Folder C:\fotos and file a.bmp give C:\fotos\a.bmp. If the load raises an error, setPicture
    // is skipped and the earlier picture stays.
    rt::ResumeNext(
        [&] { img_imagem.setPicture(rt::LoadPicture(fil_imagem.Path() + u"\\"_qs + fil_imagem.FileName())); });
}

void FrmVisualizador::opt_ajustar_Click()
{
    // Each setter has its own ResumeNext, so a failure in one does not stop those after it.
    rt::ResumeNext([&] { img_imagem.setWidth(2898); });
    rt::ResumeNext([&] { img_imagem.setHeight(2880); });
    rt::ResumeNext([&] { img_imagem.setStretch(true); });
}

void FrmVisualizador::opt_original_Click()
{
    rt::ResumeNext([&] { img_imagem.setStretch(false); });
}
