/*
 * Names the program and lists FrmTeste as its one form.
 */
#include "app/application.h"
#include "frm_teste.h"

rt::Project programProject() { return {u"Gravinco"_qs, 1, 0, 0, {rt::formType<FrmTeste>()}}; }
