/*
 * Names the program and lists FrmCaixalista as its one form.
 */
#include "app/application.h"
#include "frm_caixalista.h"

rt::Project programProject() { return {u"Mirtenco"_qs, 1, 0, 0, {rt::formType<FrmCaixalista>()}}; }
