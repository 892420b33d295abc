/*
 * Describes the program Trampeiro, version 1.0.0, which starts with FrmTrampeiro.
 */
#include "app/application.h"
#include "frm_trampeiro.h"

rt::Project programProject() { return {u"Trampeiro"_qs, 1, 0, 0, {rt::formType<FrmTrampeiro>()}}; }
