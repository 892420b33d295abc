/*
 * Paints the background of lbl_cores in the colour that belongs to the clicked option's index.
 */
#include "frm_cores.h"

#include "forms/units.h"

FrmCores::FrmCores() : rt::Form(u"frm_cores"_qs) { on(opt_cor, rt::event::Click, &FrmCores::opt_cor_Click); }

// The case numbers must follow the element indexes of opt_cor; an index outside 0 to 5 leaves the
// colour unchanged.
void FrmCores::opt_cor_Click(short Index)
{
    switch (Index) {
    case 0: lbl_cores.setBackColor(rt::ColourWhite); break;
    case 1: lbl_cores.setBackColor(rt::ColourBlack); break;
    case 2: lbl_cores.setBackColor(rt::ColourBlue); break;
    case 3: lbl_cores.setBackColor(rt::ColourGreen); break;
    case 4: lbl_cores.setBackColor(rt::ColourYellow); break;
    case 5: lbl_cores.setBackColor(rt::ColourRed); break;
    default: break;
    }
}
