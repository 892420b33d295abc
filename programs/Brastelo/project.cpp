/*
 * Describes the program to the runtime with FrmBrastelo as its single form.
 */
#include "app/application.h"
#include "frm_brastelo.h"

rt::Project programProject() { return {u"Brastelo"_qs, 1, 0, 0, {rt::formType<FrmBrastelo>()}}; }
