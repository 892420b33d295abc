/*
 * Names the program and lists FrmPandrilo as its one form.
 */
#include "app/application.h"
#include "frm_pandrilo.h"

rt::Project programProject() { return {u"Pandrilo"_qs, 1, 0, 0, {rt::formType<FrmPandrilo>()}}; }
