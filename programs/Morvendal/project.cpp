#include "app/application.h"
#include "frm_filho.h"
#include "frm_pai.h"

// The child window is the startup form: creating it loads and shows the parent first.
rt::Project programProject() { return {u"Morvendal"_qs, 1, 0, 0, {rt::formType<FrmFilho>(), rt::formType<FrmPai>()}}; }
