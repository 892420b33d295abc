/*
 * Describes the program to the runtime with FrmExpressoesnumericas as its single form.
 */
#include "app/application.h"
#include "frm_expressoesnumericas.h"

rt::Project programProject() { return {u"Estrumal"_qs, 1, 0, 0, {rt::formType<FrmExpressoesnumericas>()}}; }
