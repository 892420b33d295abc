/*
 * Describes the program to the runtime with FrmApp as its single form.
 */
#include "app/application.h"
#include "frm_app.h"

rt::Project programProject() { return {u"Aplicação"_qs, 1, 0, 0, {rt::formType<FrmApp>()}}; }
