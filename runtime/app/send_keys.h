#pragma once

#include <QString>

namespace rt {

// Keystroke sending: queues the keys of a key string to the window that has the focus, to be
// delivered after the running handler returns, as if the user had typed them (wait = true
// delivers them at once). Plain characters stand for themselves; "~" is Enter; "+", "^" and
// "%" hold Shift, Ctrl and Alt for the next key; named keys go in braces, with an optional
// count: {TAB}, {ENTER}, {ESC}, {BS}, {DEL}, {HOME}, {END}, {LEFT}, {RIGHT}, {UP}, {DOWN},
// {F1} to {F12}, {TAB 3}; "{+}", "{~}", "{{}" stand for the sign itself. A string it cannot
// read, or one that stands for more than 4096 keys, raises the invalid-argument error (5) and
// sends nothing.
void SendKeys(const QString& keys, bool wait = false);

} // namespace rt
