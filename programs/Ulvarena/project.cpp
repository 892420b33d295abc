/*
 * Describes the program Ulvarena, version 1.0.0, which starts with FrmUlvarena.
 */
#include "app/application.h"
#include "frm_ulvarena.h"

rt::Project programProject() { return {u"Ulvarena"_qs, 1, 0, 0, {rt::formType<FrmUlvarena>()}}; }
