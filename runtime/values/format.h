#pragma once

#include "value.h"

#include <QString>

namespace rt {

// Named formats (any case): "general number", "currency", "fixed", "standard", "percent",
// "general date", "long date", "medium date", "short date", "long time", "medium time",
// "short time". Otherwise a custom format: up to four sections split by ";" (positive,
// negative, zero, empty); in a date section d dd ddd dddd ddddd dddddd, m mm mmm mmmm, y yy
// yyyy, h hh, n nn, s ss, w, ww, q, c, ttttt, AM/PM am/pm A/P a/p AMPM, "/" and ":"; in a number
// section 0 # . , % E+ E-. Backslash and double quotes mark literal text.
//
// A text is read as a number, or failing that as a date, the way the conversions read it. A text
// that cannot be read, or that cannot be shown in the requested date form, comes back unchanged.
// Numbers and dates outside the date range given a date format raise overflow (6).
QString format(const Value& v, const QString& formatText = QString());

} // namespace rt
