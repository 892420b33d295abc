/*
 * Names the program and lists FrmRovante as its one form.
 */
#include "app/application.h"
#include "frm_rovante.h"

rt::Project programProject() { return {u"Rovante"_qs, 1, 0, 0, {rt::formType<FrmRovante>()}}; }
