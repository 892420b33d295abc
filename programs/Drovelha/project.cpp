/*
 * Describes the program to the runtime with FrmDrovelha as its single form.
 */
#include "app/application.h"
#include "frm_drovelha.h"

rt::Project programProject() { return {u"Drovelha"_qs, 1, 0, 0, {rt::formType<FrmDrovelha>()}}; }
