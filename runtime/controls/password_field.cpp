#include "password_field.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>

namespace rt {

namespace {
QAccessible::UpdateHandler nextHandler = nullptr;
void maskPasswordEvent(QAccessibleEvent* event);

void passOn(QAccessibleEvent* event)
{
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    // The toolkit has no public way to hand an event straight to the platform's bridge: the
    // handler stands aside for one event, and the toolkit delivers it as it would have.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(maskPasswordEvent);
}

// What the field shows for a text: its mask character once for each character, as drawn.
QString shown(const QLineEdit* field, const QString& text)
{
    if (field->echoMode() == QLineEdit::NoEcho)
        return QString();
    const QChar mask(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field));
    return QString(text.size(), mask);
}

void maskPasswordEvent(QAccessibleEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(event->object());
    if (!field || field->echoMode() == QLineEdit::Normal) {
        passOn(event);
        return;
    }
    // Caret and selection events carry positions only; the three text changes carry the text.
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent masked(field, e->changePosition(), shown(field, e->textInserted()));
        masked.setCursorPosition(e->cursorPosition());
        passOn(&masked);
        return;
    }
    case QAccessible::TextRemoved: {
        const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent masked(field, e->changePosition(), shown(field, e->textRemoved()));
        masked.setCursorPosition(e->cursorPosition());
        passOn(&masked);
        return;
    }
    case QAccessible::TextUpdated: {
        const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent masked(field, e->changePosition(), shown(field, e->textRemoved()),
                                          shown(field, e->textInserted()));
        masked.setCursorPosition(e->cursorPosition());
        passOn(&masked);
        return;
    }
    default: passOn(event); return;
    }
}
} // namespace

void keepPasswordsOffTheAccessibilityBus()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    nextHandler = QAccessible::installUpdateHandler(maskPasswordEvent);
}

} // namespace rt
