/*
 * Names the program and lists FrmMnemonico as its one form.
 */
#include "app/application.h"
#include "frm_mnemonico.h"

rt::Project programProject() { return {u"Mnemônico"_qs, 1, 0, 0, {rt::formType<FrmMnemonico>()}}; }
