/*
 * Describes the program to the runtime with FrmFendroso as its single form.
 */
#include "app/application.h"
#include "frm_fendroso.h"

rt::Project programProject() { return {u"Fendroso"_qs, 1, 0, 0, {rt::formType<FrmFendroso>()}}; }
