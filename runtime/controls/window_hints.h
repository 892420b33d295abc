#pragma once

class QWidget;

namespace rt {

// Asks the window manager to leave a top-level window out of the taskbar. Call it before the
// window is shown (each time): the state is read when the window is mapped.
void keepOffTaskbar(QWidget* window);

} // namespace rt
