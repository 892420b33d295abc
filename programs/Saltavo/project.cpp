/*
 * Describes the program Saltavo, version 1.0.0, which starts with FrmSaltavo.
 */
#include "app/application.h"
#include "frm_saltavo.h"

rt::Project programProject() { return {u"Saltavo"_qs, 1, 0, 0, {rt::formType<FrmSaltavo>()}}; }
