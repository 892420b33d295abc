/*
 * Names the program and lists FrmLogin as its one form.
 */
#include "app/application.h"
#include "frm_login.h"

rt::Project programProject() { return {u"Portelim"_qs, 1, 0, 0, {rt::formType<FrmLogin>()}}; }
