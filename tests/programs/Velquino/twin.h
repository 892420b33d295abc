// Which of the dialog twins the shared tests in ../dialog_twins run against.
#pragma once
#include "frm_velquino.h"

using Form = FrmVelquino;
inline const QString twinName = u"Velquino"_qs;
