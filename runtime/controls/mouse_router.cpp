#include "mouse_router.h"

#include "controls/form.h"
#include "controls/input_router.h"
#include "controls/program_host.h"
#include "forms/units.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <optional>

namespace rt {

namespace {
// The one mouse event being handled, so that a pop-up opens where it happened.
std::optional<QPoint> handledAt;

// An event a widget ignores travels on to its parent as a copy: only the first widget that
// sees it (the one under the pointer, or the one holding it) raises anything.
struct Seen
{
    QEvent::Type type = QEvent::None;
    quint64 timestamp = 0;
    QPointF global;
    bool operator==(const Seen&) const = default;
};
Seen lastSeen;

EventId eventOf(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress: return EventId::MouseDown;
    case QEvent::MouseButtonRelease: return EventId::MouseUp;
    default: return EventId::MouseMove;
    }
}
} // namespace

short mouseButtonsOf(Qt::MouseButtons b)
{
    return static_cast<short>(((b & Qt::LeftButton) ? LeftButton : 0) | ((b & Qt::RightButton) ? RightButton : 0) |
                              ((b & Qt::MiddleButton) ? MiddleButton : 0));
}

QPoint MouseRouter::pointer() { return handledAt ? *handledAt : QCursor::pos(); }

bool MouseRouter::route(QWidget* w, QMouseEvent* e)
{
    const QEvent::Type type = e->type();
    if (programHost().ended())
        return false;
    const Seen seen{type, e->timestamp(), e->globalPosition()};
    if (seen == lastSeen)
        return false;
    lastSeen = seen;

    // Qt hands a move without a button to the widget under the pointer even when that widget
    // does not follow the mouse: the application's filters still see it there.
    Control* c = Control::fromWidget(w);
    if (!c)
        return false;
    Form* form = &c->parentForm();
    // A disabled control takes no mouse events: its container does.
    while (c != form && c->widget() && !c->widget()->isEnabled()) {
        QWidget* up = c->widget()->parentWidget();
        c = Control::fromWidget(up);
        if (!c)
            return false;
    }
    QWidget* surface = c == form ? form->window()->client() : c->widget();
    if (!surface || !surface->isEnabled())
        return false;
    // The form's own events come from its client area, not from its menu bar.
    if (c == form && w != surface && !surface->isAncestorOf(w))
        return false;
    // Most controls handle no mouse event: the pointer's every move need not be measured.
    const EventId id = eventOf(type);
    if (!c->hasHandler(id))
        return false;

    const QPointF at = surface->mapFromGlobal(e->globalPosition());
    EventArgs args;
    args.button = mouseButtonsOf(type == QEvent::MouseMove ? e->buttons() : Qt::MouseButtons(e->button()));
    if (type != QEvent::MouseMove && args.button == 0)
        return false; // a button the programs do not know
    args.shift = shiftStateOf(e->modifiers());
    args.x = static_cast<float>(pixelsToTwips(qRound(at.x())));
    args.y = static_cast<float>(pixelsToTwips(qRound(at.y())));
    const std::optional<QPoint> outer = handledAt;
    handledAt = e->globalPosition().toPoint();
    QPointer<QWidget> guard(w);
    c->raise(id, args);
    handledAt = outer;
    // The handler may have run a loop of its own (a pop-up, a box) that saw other events.
    lastSeen = seen;
    // A handler that ended the program or unloaded the control leaves nothing to deliver to.
    return !guard || programHost().ended();
}

} // namespace rt
