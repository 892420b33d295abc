/*
 * Describes the program Tricosa, version 1.0.0, which starts with FrmDesenhos.
 */
#include "app/application.h"
#include "frm_desenhos.h"

rt::Project programProject() { return {u"Tricosa"_qs, 1, 0, 0, {rt::formType<FrmDesenhos>()}}; }
