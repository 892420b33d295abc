/*
 * Names the program and lists FrmGradisco as its one form.
 */
#include "app/application.h"
#include "frm_gradisco.h"

rt::Project programProject() { return {u"Gradisco"_qs, 1, 0, 0, {rt::formType<FrmGradisco>()}}; }
