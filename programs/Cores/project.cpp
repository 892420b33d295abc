/*
 * Describes the program to the runtime with FrmCores as its single form.
 */
#include "app/application.h"
#include "frm_cores.h"

rt::Project programProject() { return {u"Cores"_qs, 1, 0, 0, {rt::formType<FrmCores>()}}; }
