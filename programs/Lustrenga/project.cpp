/*
 * Names the program and lists FrmDesabnum as its one form.
 */
#include "app/application.h"
#include "frm_desabnum.h"

rt::Project programProject() { return {u"Lustrenga"_qs, 1, 0, 0, {rt::formType<FrmDesabnum>()}}; }
