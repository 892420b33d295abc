/*
 * Describes the program Zinfaro, version 1.0.0, which starts with FrmZinfaro.
 */
#include "app/application.h"
#include "frm_zinfaro.h"

rt::Project programProject() { return {u"Zinfaro"_qs, 1, 0, 0, {rt::formType<FrmZinfaro>()}}; }
