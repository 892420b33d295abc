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

QString eventName(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress: return QStringLiteral("MouseDown");
    case QEvent::MouseButtonRelease: return QStringLiteral("MouseUp");
    default: return QStringLiteral("MouseMove");
    }
}
} // namespace

short mouseButtonsOf(Qt::MouseButtons b)
{
    return static_cast<short>(((b & Qt::LeftButton) ? LeftButton : 0) | ((b & Qt::RightButton) ? RightButton : 0) |
                              ((b & Qt::MiddleButton) ? MiddleButton : 0));
}

QPoint MouseRouter::pointer() { return handledAt ? *handledAt : QCursor::pos(); }

bool MouseRouter::route(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove) ||
        !watched->isWidgetType() || programHost().ended())
        return false;
    auto* e = static_cast<QMouseEvent*>(event);
    const Seen seen{type, e->timestamp(), e->globalPosition()};
    if (seen == lastSeen)
        return false;
    lastSeen = seen;

    // Qt hands a move without a button to the widget under the pointer even when that widget
    // does not follow the mouse: the application's filters still see it there.
    auto* w = static_cast<QWidget*>(watched);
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
    const QString name = eventName(type);
    if (!c->hasHandler(name))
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
    c->raise(name, args);
    handledAt = outer;
    // The handler may have run a loop of its own (a pop-up, a box) that saw other events.
    lastSeen = seen;
    // A handler that ended the program or unloaded the control leaves nothing to deliver to.
    return !guard || programHost().ended();
}

} // namespace rt
