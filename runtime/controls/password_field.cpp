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
    if (const auto* insert = dynamic_cast<QAccessibleTextInsertEvent*>(event)) {
        QAccessibleTextInsertEvent masked(field, insert->changePosition(), shown(field, insert->textInserted()));
        masked.setCursorPosition(insert->cursorPosition());
        passOn(&masked);
    } else if (const auto* removal = dynamic_cast<QAccessibleTextRemoveEvent*>(event)) {
        QAccessibleTextRemoveEvent masked(field, removal->changePosition(), shown(field, removal->textRemoved()));
        masked.setCursorPosition(removal->cursorPosition());
        passOn(&masked);
    } else if (const auto* update = dynamic_cast<QAccessibleTextUpdateEvent*>(event)) {
        QAccessibleTextUpdateEvent masked(field, update->changePosition(), shown(field, update->textRemoved()),
                                          shown(field, update->textInserted()));
        masked.setCursorPosition(update->cursorPosition());
        passOn(&masked);
    } else {
        passOn(event);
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
