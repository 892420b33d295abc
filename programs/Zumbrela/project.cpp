/*
 * Describes the program Zumbrela, version 1.0.0, which starts with FrmZumbrela.
 */
#include "app/application.h"
#include "frm_zumbrela.h"

rt::Project programProject() { return {u"Zumbrela"_qs, 1, 0, 0, {rt::formType<FrmZumbrela>()}}; }
