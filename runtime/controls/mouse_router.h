#pragma once

#include <QEvent>
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace rt {

// Buttons as the mouse events hand them (MouseButton), summed.
short mouseButtonsOf(Qt::MouseButtons buttons);

// Raises MouseDown, MouseMove and MouseUp of the control under the pointer (or of the one that
// holds the pointer while a button is down), with the button, the shift state and the position
// in twips within the control. The bare form raises the form's own; a disabled control's go to
// its container. The input router's application filter hands it every mouse event it lets pass.
class MouseRouter
{
public:
    // Where the pointer is, on the screen: that of the mouse event being handled, else the
    // cursor's.
    static QPoint pointer();
    // A press, release or move on a widget; true when the event is to go no further.
    static bool route(QWidget* watched, QMouseEvent* event);
};

} // namespace rt
