#pragma once

#include <QObject>
#include <QPoint>

namespace rt {

// Buttons as the mouse events hand them (MouseButton), summed.
short mouseButtonsOf(Qt::MouseButtons buttons);

// Raises MouseDown, MouseMove and MouseUp of the control under the pointer (or of the one that
// holds the pointer while a button is down), with the button, the shift state and the position
// in twips within the control. The bare form raises the form's own; a disabled control's go to
// its container.
//
// Its filter, asked of every event of the program, also hands the keys' ShortcutOverride to the
// menu shortcuts (menu.h): the two never share an event, and one filter costs each event half
// of what two would.
class MouseRouter : public QObject
{
public:
    static void install();
    // Where the pointer is, on the screen: that of the mouse event being handled, else the
    // cursor's.
    static QPoint pointer();

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace rt
