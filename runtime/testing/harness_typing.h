#pragma once

// One typed character as a key event: shared by the harness's typing and its answers to boxes.

#include <QChar>

class QWidget;

namespace rt::testing {

void typeCharacter(QWidget* target, QChar c);

} // namespace rt::testing
