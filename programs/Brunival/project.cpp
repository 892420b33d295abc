/*
 * Describes the program to the runtime with FrmBrunival as its single form.
 */
#include "app/application.h"
#include "frm_brunival.h"

rt::Project programProject() { return {u"Brunival"_qs, 1, 0, 0, {rt::formType<FrmBrunival>()}}; }
