/*
 * Describes the program Sorvanti, version 1.0.0, which starts with FrmSorvanti.
 */
#include "app/application.h"
#include "frm_sorvanti.h"

rt::Project programProject() { return {u"Sorvanti"_qs, 1, 0, 0, {rt::formType<FrmSorvanti>()}}; }
