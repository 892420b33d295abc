/*
 * Describes the program Tolvaro, version 1.0.0, which starts with FrmTolvaro.
 */
#include "app/application.h"
#include "frm_tolvaro.h"

rt::Project programProject() { return {u"Tolvaro"_qs, 1, 0, 0, {rt::formType<FrmTolvaro>()}}; }
