// The harness's answers to what a program asks: modal boxes and dialogs, each answered as its
// queued answer says (a button, a text typed first, a key, the close box), and pop-up menus.
#include "harness.h"
#include "harness_typing.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QTimer>

namespace rt::testing {

// Notices a modal box as it is shown, and answers it once the nested loop runs.
class ModalWatcher : public QObject
{
public:
    explicit ModalWatcher(Harness* h) : harness_(h) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            auto* d = qobject_cast<QDialog*>(o);
            if (d && d->isModal() && harness_->answering_)
                QTimer::singleShot(0, this, [this] { harness_->answerModal(); });
            auto* menu = qobject_cast<QMenu*>(o);
            if (menu && !harness_->popupAnswers_.empty())
                QTimer::singleShot(0, menu, [this, menu] { harness_->answerPopup(menu); });
        }
        return false;
    }

private:
    Harness* harness_;
};

const QString Harness::closeBox = QStringLiteral("\u00d7 close box");
const QString Harness::declineButton = QStringLiteral("\u00d7 declining button");

void Harness::watchBoxes()
{
    watcher_ = new ModalWatcher(this);
    qApp->installEventFilter(watcher_);
}

void Harness::answerNextBox(const QString& button, const QString& typedText)
{
    Answer a;
    a.button = button;
    a.text = typedText;
    answers_.push_back(a);
}

void Harness::answerNextBox(const QString& button, std::function<void(QDialog&)> actFirst)
{
    Answer a;
    a.button = button;
    a.actFirst = std::move(actFirst);
    answers_.push_back(a);
}

void Harness::answerNextBoxWithKey(Qt::Key key)
{
    Answer a;
    a.key = key;
    a.button = QKeySequence(key).toString();
    answers_.push_back(a);
}

void Harness::closeNextBox()
{
    Answer a;
    a.close = true;
    a.button = QStringLiteral("close box");
    answers_.push_back(a);
}

namespace {
// The title, prompt, icon and buttons of the box on screen, and whether a form's window is
// shown behind it.
BoxSeen whatTheBoxShows(QDialog& dialog, const QList<QAbstractButton*>& buttons)
{
    BoxSeen seen;
    seen.title = dialog.windowTitle();
    for (Form* f : Application::loadedForms())
        seen.formShown = seen.formShown || (f->window() && f->window()->isVisible());
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        seen.prompt = box->text();
        switch (box->icon()) {
        case QMessageBox::Critical: seen.icon = 16; break;
        case QMessageBox::Question: seen.icon = 32; break;
        case QMessageBox::Warning: seen.icon = 48; break;
        case QMessageBox::Information: seen.icon = 64; break;
        default: seen.icon = 0; break;
        }
    } else if (auto* label = dialog.findChild<QLabel*>()) {
        seen.prompt = label->text();
    }
    for (QAbstractButton* b : buttons)
        seen.buttons << QString(b->text()).remove(QLatin1Char('&'));
    return seen;
}

// An input box's field: the answer's text typed over what it holds (a null one types nothing),
// then what the field shows and what a screen reader gets of it.
void fillField(QLineEdit* edit, const QString& typed, BoxSeen& seen)
{
    seen.masked = edit->echoMode() == QLineEdit::Password;
    if (seen.masked)
        seen.maskCharacter = QChar(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit));
    if (!typed.isNull()) {
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : typed)
            typeCharacter(edit, c);
    }
    seen.shownText = edit->displayText();
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit)) {
        seen.accessibleText = iface->text(QAccessible::Value);
        if (QAccessibleTextInterface* text = iface->textInterface())
            seen.accessibleText += u'|' + text->text(0, text->characterCount());
    }
}

// Acts in the dialog as a user does, once it is the active window, its fields taking the focus.
// False when the action closed the dialog itself, or ended the program with it.
bool actInDialog(QDialog* dialog, const std::function<void(QDialog&)>& act)
{
    dialog->activateWindow();
    (void)QTest::qWaitForWindowActive(dialog);
    const QPointer<QDialog> alive(dialog);
    act(*dialog);
    return alive && dialog->isVisible();
}

// The button that declines: Cancel, else No, else the only one shown.
QAbstractButton* decliningButton(const QList<QAbstractButton*>& buttons)
{
    QAbstractButton* chosen = nullptr;
    int best = 3;
    for (QAbstractButton* b : buttons) {
        auto* box = qobject_cast<QDialogButtonBox*>(b->parentWidget());
        const auto role = box ? box->buttonRole(b) : QDialogButtonBox::InvalidRole;
        const int rank = role == QDialogButtonBox::RejectRole ? 0 : role == QDialogButtonBox::NoRole ? 1 : 2;
        if (b->isVisible() && rank < best) {
            best = rank;
            chosen = b;
        }
    }
    return chosen;
}

// A click on the shown button with this text ("&" ignored).
void clickButton(const QList<QAbstractButton*>& buttons, const QString& text)
{
    for (QAbstractButton* b : buttons)
        if (b->isVisible() && QString(b->text()).remove(QLatin1Char('&')) == text) {
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            return;
        }
    throw std::logic_error(("the box has no button " + text).toStdString());
}
} // namespace

Harness::Answer Harness::takeAnswer(const BoxSeen& seen)
{
    Answer answer;
    if (answers_.empty()) {
        ++unexpected_;
        answer.button = seen.buttons.value(0);
    } else {
        answer = answers_.front();
        answers_.pop_front();
    }
    return answer;
}

void Harness::recordBox(BoxSeen& seen, const QString& answeredWith)
{
    seen.answeredWith = answeredWith;
    // A box that refused a key or its close box is the same box, tried again.
    if (retrying_ && !boxes_.empty())
        boxes_.back().answeredWith += QStringLiteral(", ") + answeredWith;
    else
        boxes_.push_back(seen);
    retrying_ = false;
}

void Harness::closeOrPressKey(QDialog* dialog, const Answer& answer)
{
    QPointer<QDialog> box = dialog;
    if (answer.close) {
        dialog->close();
    } else {
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, answer.key);
    }
    if (box && box->isVisible()) {
        retrying_ = true;
        QTimer::singleShot(0, watcher_, [this] { answerModal(); });
    }
}

void Harness::answerModal()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
    BoxSeen seen = whatTheBoxShows(*dialog, buttons);
    Answer answer = takeAnswer(seen);
    if (auto* edit = dialog->findChild<QLineEdit*>(); edit && !answer.actFirst)
        fillField(edit, answer.text, seen);
    seen.accessibleName = accessibleName(dialog);
    recordBox(seen, answer.button);
    if (answer.actFirst) {
        if (!actInDialog(dialog, answer.actFirst))
            return;
        buttons = dialog->findChildren<QAbstractButton*>();
    }
    if (answer.button == closeBox)
        answer.close = true;
    if (answer.key != Qt::Key_unknown || answer.close) {
        closeOrPressKey(dialog, answer);
        return;
    }
    if (answer.button == declineButton)
        if (QAbstractButton* declining = decliningButton(buttons))
            answer.button = QString(declining->text()).remove(QLatin1Char('&'));
    clickButton(buttons, answer.button);
}

void Harness::answerNextPopup(const QString& item) { popupAnswers_.push_back(item); }

void Harness::answerPopup(QMenu* menu)
{
    if (!menu->isVisible() || popupAnswers_.empty())
        return;
    auto strip = [](QString s) { return s.remove(QLatin1Char('&')); };
    PopupSeen seen;
    seen.at = menu->geometry().topLeft();
    for (QAction* a : menu->actions())
        if (a->isVisible())
            seen.items << (a->isSeparator() ? QStringLiteral("-") : strip(a->text()));
    seen.answeredWith = popupAnswers_.front();
    popupAnswers_.pop_front();
    popups_.push_back(seen);
    if (seen.answeredWith.isEmpty()) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator() && strip(a->text()) == strip(seen.answeredWith)) {
            const QPoint at = menu->actionGeometry(a).center();
            // The pointer travels onto the item before it is clicked, as a user's does.
            QTest::mouseMove(menu, at);
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
            return;
        }
    throw std::logic_error(("the pop-up has no item " + seen.answeredWith).toStdString());
}

} // namespace rt::testing
