/*
 * Describes the program to the runtime with FrmDravilo as its single form.
 */
#include "app/application.h"
#include "frm_dravilo.h"

rt::Project programProject() { return {u"Dravilo"_qs, 1, 0, 0, {rt::formType<FrmDravilo>()}}; }
