/*
 * Asks the user something in a modal box and returns the answer: a button's number from MsgBox, a
 * text from InputBox. Both take the same path: leave if the program has ended, build the box, note
 * its owner, run it, activate the owner again, and check once more for an end before any answer is
 * given. Since a box may not survive its own exec(), survived() is asked before the box or its
 * fields are read.
 */
#include "message_box.h"

#include "app/application.h"
#include "controls/key_codes.h"
#include "controls/password_field.h"
#include "controls/watched_box.h"
#include "values/regional_settings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace rt {

namespace {

QString titleOr(const QString& title) { return title.isEmpty() ? Application::project().title : title; }

// The boxes speak the language of the regional settings: Portuguese there, English elsewhere.
bool portuguese()
{
    // Only the language is compared, so both pt_BR and pt_PT count as Portuguese.
    const QString& name = RegionalSettings::current().numericLocale;
    return name != u"C" && QLocale(name).language() == QLocale::Portuguese;
}

// The "&" marks the letter that works with Alt. AnswerOK has no case of its own and takes the
// default.
QString buttonText(int answer)
{
    const bool pt = portuguese();
    switch (answer) {
    case AnswerCancel: return pt ? QStringLiteral("Cancelar") : QStringLiteral("Cancel");
    case AnswerAbort: return pt ? QStringLiteral("&Anular") : QStringLiteral("&Abort");
    case AnswerRetry: return pt ? QStringLiteral("&Repetir") : QStringLiteral("&Retry");
    case AnswerIgnore: return pt ? QStringLiteral("&Ignorar") : QStringLiteral("&Ignore");
    case AnswerYes: return pt ? QStringLiteral("&Sim") : QStringLiteral("&Yes");
    case AnswerNo: return pt ? QStringLiteral("&Não") : QStringLiteral("&No");
    default: return QStringLiteral("OK");
    }
}

// Holds back Esc and the close box when the box has no Cancel answer.
class NoEscape : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
            return true;
        if (e->type() == QEvent::Close) {
            // Swallowing the event is not enough: a close event starts out accepted, and the box
            // would close unless it is ignored.
            e->ignore();
            return true;
        }
        return false;
    }
};

// Alt with a letter types nothing in the entry, as on a form.
class NoAltTyping : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        return e->type() == QEvent::KeyPress && isAltWithCharacter(*static_cast<QKeyEvent*>(e));
    }
};

void leaveIfEnded()
{
    // An end operation run while the box was open leaves the handler that opened it.
    if (Application::ended())
        throw EndRequest{};
}

// Qt asks the style how to mask a password. The star replaces the style's own character, and a
// delay of 0 keeps a typed character from showing for a moment before it is masked.
class StarPasswordStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

// The window that was active before the box is active again once it is answered, with its
// focus where it was, whatever the window system picks next.
void returnTo(const QPointer<QWidget>& owner)
{
    // The pointer is null if the owner was deleted while the box was open, and an owner hidden
    // meanwhile is left alone.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

} // namespace

int MsgBox(const QString& prompt, int style, const QString& title)
{
    leaveIfEnded();
    WatchedBox<QMessageBox> watched(new QMessageBox(boxOwner()));
    QMessageBox& box = *watched;
    box.setObjectName(QStringLiteral("rt_msgbox"));
    box.setWindowTitle(titleOr(title));
    box.setText(prompt);
    // Without this, a prompt that looks like markup, such as "<b>", would be formatted instead of
    // shown as written.
    box.setTextFormat(Qt::PlainText);
    // A screen reader announces the box by what it asks; the title stays the window's.
    box.setAccessibleName(prompt);
    box.setAccessibleDescription(titleOr(title));
    // The icon and the buttons sit in separate bits: style 36 gives 36 & 0x70 = 32, the question
    // icon, and 36 & 0x7 = 4, Yes/No.
    switch (style & 0x70) {
    case 16: box.setIcon(QMessageBox::Critical); break;
    case 32: box.setIcon(QMessageBox::Question); break;
    case 48: box.setIcon(QMessageBox::Warning); break;
    case 64: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }

    struct Choice
    {
        int answer;
        QMessageBox::ButtonRole role;
    };
    // The order in each list is the order the default button is counted in; the role only tells Qt
    // how to place and treat the button.
    std::vector<Choice> choices;
    switch (style & 0x7) {
    case 1: choices = {{AnswerOK, QMessageBox::AcceptRole}, {AnswerCancel, QMessageBox::RejectRole}}; break;
    case 2:
        choices = {{AnswerAbort, QMessageBox::RejectRole},
                   {AnswerRetry, QMessageBox::AcceptRole},
                   {AnswerIgnore, QMessageBox::AcceptRole}};
        break;
    case 3:
        choices = {{AnswerYes, QMessageBox::YesRole},
                   {AnswerNo, QMessageBox::NoRole},
                   {AnswerCancel, QMessageBox::RejectRole}};
        break;
    case 4: choices = {{AnswerYes, QMessageBox::YesRole}, {AnswerNo, QMessageBox::NoRole}}; break;
    case 5: choices = {{AnswerRetry, QMessageBox::AcceptRole}, {AnswerCancel, QMessageBox::RejectRole}}; break;
    default: choices = {{AnswerOK, QMessageBox::AcceptRole}}; break;
    }
    std::vector<std::pair<QPushButton*, int>> buttons;
    QPushButton* escape = nullptr;
    for (const Choice& c : choices) {
        QPushButton* b = box.addButton(buttonText(c.answer), c.role);
        b->setAccessibleName(QString(b->text()).remove(u'&'));
        buttons.emplace_back(b, c.answer);
        // Esc belongs to Cancel, or to the only button there is. Yes/No and Abort/Retry/Ignore
        // leave this null.
        if (c.answer == AnswerCancel || (choices.size() == 1))
            escape = b;
    }
    // Style 260 (256 + 4) gives index 1, the No button. An index past the end is cut to the last
    // button: 512 with two buttons also gives 1.
    const std::size_t defaultIndex = std::min<std::size_t>((style >> 8) & 0x3, buttons.size() - 1);
    box.setDefaultButton(buttons[defaultIndex].first);
    NoEscape noEscape;
    if (escape)
        box.setEscapeButton(escape);
    else
        box.installEventFilter(&noEscape);

    // Worked out before exec(), as the box may be gone afterwards. It is 2 for OK/Cancel; with no
    // escape button it stays the first button's answer.
    int escapeAnswer = buttons.front().second;
    for (const auto& [button, answer] : buttons)
        if (button == escape)
            escapeAnswer = answer;
    // Also read beforehand, for the same reason.
    QPointer<QWidget> owner = box.parentWidget();
    box.exec();
    returnTo(owner);
    // Must come before any return, or the handler would go on with an answer after the program has
    // ended.
    leaveIfEnded();
    if (!watched.survived())
        return escapeAnswer;
    // A box closed without a click answers as Esc would have.
    for (const auto& [button, answer] : buttons)
        if (box.clickedButton() == button)
            return answer;
    return escapeAnswer;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool masked)
{
    leaveIfEnded();
    StarPasswordStyle starStyle; // outlives the dialog whose field uses it
    WatchedBox<QDialog> watched(new QDialog(boxOwner()));
    QDialog& dialog = *watched;
    dialog.setObjectName(QStringLiteral("rt_inputbox"));
    dialog.setWindowTitle(titleOr(title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    auto* edit = new QLineEdit(defaultText, &dialog);
    edit->setObjectName(QStringLiteral("rt_inputbox_text"));
    label->setBuddy(edit);
    // The entry is the filter's parent, so the two are deleted together.
    edit->installEventFilter(new NoAltTyping(edit));
    if (masked) {
        starStyle.setBaseStyle(nullptr);
        edit->setStyle(&starStyle);
        edit->setEchoMode(QLineEdit::Password);
        keepPasswordsOffTheAccessibilityBus();
    }
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(buttonText(AnswerOK), QDialogButtonBox::AcceptRole);
    buttons->addButton(buttonText(AnswerCancel), QDialogButtonBox::RejectRole);
    // Enter in the entry presses OK.
    ok->setDefault(true);
    // The button box only sends signals; without these two connections its buttons would not end
    // exec().
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    edit->setFocus();
    QPointer<QWidget> owner = dialog.parentWidget();
    const int result = dialog.exec();
    returnTo(owner);
    leaveIfEnded();
    // The entry is a child of the dialog, so its text is read only if the dialog survived. OK on
    // an empty entry looks like Cancel to a caller that tests for an empty text.
    return watched.survived() && result == QDialog::Accepted ? edit->text() : QString();
}

} // namespace rt
