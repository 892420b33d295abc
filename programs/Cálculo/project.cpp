/*
 * Describes the program to the runtime with FrmCalculo as its single form.
 */
#include "app/application.h"
#include "frm_calculo.h"

rt::Project programProject() { return {u"Cálculo"_qs, 1, 0, 0, {rt::formType<FrmCalculo>()}}; }
