#include "frm_cores.h"

FrmCores::FrmCores() : rt::Form(u"frm_cores"_qs)
{
    on(opt_cor, rt::event::Click, &FrmCores::opt_cor_Click);
}

void FrmCores::opt_cor_Click(short Index)
{
    switch (Index) {
    case 0: lbl_cores.setBackColor(0x00FFFFFF); break; // white
    case 1: lbl_cores.setBackColor(0x00000000); break; // black
    case 2: lbl_cores.setBackColor(0x00FF0000); break; // blue
    case 3: lbl_cores.setBackColor(0x0000FF00); break; // green
    case 4: lbl_cores.setBackColor(0x0000FFFF); break; // yellow
    case 5: lbl_cores.setBackColor(0x000000FF); break; // red
    default: break;
    }
}
