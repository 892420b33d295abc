/*
 * Names the program and lists FrmPelunco as its one form.
 */
#include "app/application.h"
#include "frm_pelunco.h"

rt::Project programProject() { return {u"Pelunco"_qs, 1, 0, 0, {rt::formType<FrmPelunco>()}}; }
