/*
 * Names the program and lists FrmEditor as its one form.
 */
#include "app/application.h"
#include "frm_editor.h"

rt::Project programProject() { return {u"Quirola"_qs, 1, 0, 0, {rt::formType<FrmEditor>()}}; }
