/*
 * Describes the program to the runtime with FrmBentavo as its single form.
 */
#include "app/application.h"
#include "frm_bentavo.h"

rt::Project programProject() { return {u"Bentavo"_qs, 1, 0, 0, {rt::formType<FrmBentavo>()}}; }
