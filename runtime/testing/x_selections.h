#pragma once

#include <QClipboard>
#include <QString>

namespace rt::testing {

// The X server's clipboard and primary selection, for tests on a desktop session (the offscreen
// platform has its own, in the process, and no primary selection at all).

// Another client (xclip) takes the selection with this text and holds it until someone else
// takes it; returns once the text can be read through the X server.
bool holdSelection(QClipboard::Mode mode, const QString& text);
// Nobody holds the selection: a paste finds nothing at all. Returns once the X server says so.
bool emptySelection(QClipboard::Mode mode);

} // namespace rt::testing
