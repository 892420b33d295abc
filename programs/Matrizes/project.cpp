/*
 * Names the program and lists FrmPresidentes as its one form.
 */
#include "app/application.h"
#include "frm_presidentes.h"

rt::Project programProject() { return {u"Matrizes"_qs, 1, 0, 0, {rt::formType<FrmPresidentes>()}}; }
