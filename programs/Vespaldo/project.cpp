/*
 * Describes the program Vespaldo, version 1.0.0, which starts with FrmDatahora.
 */
#include "app/application.h"
#include "frm_datahora.h"

rt::Project programProject() { return {u"Vespaldo"_qs, 1, 0, 0, {rt::formType<FrmDatahora>()}}; }
