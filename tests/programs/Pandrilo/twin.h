// Which of the dialog twins the shared tests in ../dialog_twins run against.
#pragma once
#include "frm_pandrilo.h"

using Form = FrmPandrilo;
inline const QString twinName = u"Pandrilo"_qs;
