/*
 * Names the program and lists FrmExpressoesdatahora as its one form.
 */
#include "app/application.h"
#include "frm_expressoesdatahora.h"

rt::Project programProject() { return {u"Ortesina"_qs, 1, 0, 0, {rt::formType<FrmExpressoesdatahora>()}}; }
