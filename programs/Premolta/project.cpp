/*
 * Names the program and lists FrmCrivelta as its one form.
 */
#include "app/application.h"
#include "frm_crivelta.h"

rt::Project programProject() { return {u"Premolta"_qs, 1, 0, 0, {rt::formType<FrmCrivelta>()}}; }
