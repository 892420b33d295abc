#pragma once

// Captions and the access keys they mark with "&".

#include <QString>

namespace rt {

class Control;

// A caption as it reads: a lone "&" (the access key's mark) dropped, "&&" one ampersand.
QString captionText(const QString& caption);
// The caption a control shows, for the kinds that have one (labels, buttons, options, check
// boxes, frames); empty for the others.
QString captionOf(const Control* control);
// The letter after a lone "&" ("&&" is a literal ampersand).
QChar accessLetter(const QString& caption);

} // namespace rt
