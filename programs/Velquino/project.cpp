/*
 * Describes the program Velquino, version 1.0.0, which starts with FrmVelquino.
 */
#include "app/application.h"
#include "frm_velquino.h"

rt::Project programProject() { return {u"Velquino"_qs, 1, 0, 0, {rt::formType<FrmVelquino>()}}; }
