/*
 * Names the program and lists FrmVisualizador as its one form.
 */
#include "app/application.h"
#include "frm_visualizador.h"

rt::Project programProject() { return {u"Lumarco"_qs, 1, 0, 0, {rt::formType<FrmVisualizador>()}}; }
