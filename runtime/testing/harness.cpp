#include "harness.h"

#include "forms/units.h"
#include "values/clock.h"
#include "values/error.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QExposeEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QDialogButtonBox>
#include <QTimer>
#include <QWindow>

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

Harness::Harness(const Project& project, const QDateTime& clock)
{
    Clock::setManual(clock);
    start(project);
}

Harness::Harness(const Project& project, Boxes) : answering_(false)
{
    Clock::setManual(QDateTime(QDate(2006, 11, 30), QTime(10, 0, 0)));
    start(project);
}

Harness::Harness(const Project& project, const std::vector<std::pair<QString, QString>>& answersAtStart,
                 const QDateTime& clock)
{
    Clock::setManual(clock);
    for (const auto& [button, text] : answersAtStart)
        answerNextBox(button, text);
    start(project);
}

Harness::Harness(const Project& project, const std::function<void(Harness&)>& queueAnswersAtStart)
{
    Clock::setManual(QDateTime(QDate(2006, 11, 30), QTime(10, 0, 0)));
    queueAnswersAtStart(*this);
    start(project);
}

void Harness::start(const Project& project)
{
    Application::reset();
    watcher_ = new ModalWatcher(this);
    qApp->installEventFilter(watcher_);
    Application::start(project);
    processEvents();
    for (Form* f : Application::loadedForms())
        if (f->Visible()) {
            f->window()->activateWindow();
            (void)QTest::qWaitForWindowActive(f->window());
        }
}

Harness::~Harness()
{
    qApp->removeEventFilter(watcher_);
    delete watcher_;
    Application::reset();
    processEvents();
    Clock::setSystem();
}

void Harness::processEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void Harness::click(Control& control)
{
    QWidget* w = control.widget();
    if (!w)
        throw std::logic_error("the control has no widget to click");
    click(w);
}

void Harness::click(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QTest::mouseClick(widget, button, modifiers, at);
    processEvents();
}

void Harness::press(Control& control, Qt::MouseButton button)
{
    QWidget* w = control.widget();
    // Through the window, as the window system delivers it (a right press opens the edit menu).
    QWidget* top = w->window();
    QTest::mousePress(top->windowHandle(), button, {}, w->mapTo(top, w->rect().center()));
    processEvents();
}

void Harness::moveMouse(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers)
{
    pointer(QTest::MouseMove, widget, Qt::NoButton, modifiers, at);
}

void Harness::pointerClick(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at)
{
    pointer(QTest::MouseClick, widget, button, modifiers, at);
}

void Harness::pointerPress(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at)
{
    pointer(QTest::MousePress, widget, button, modifiers, at);
}

void Harness::pointerRelease(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at)
{
    pointer(QTest::MouseRelease, widget, button, modifiers, at);
}

void Harness::pointer(QTest::MouseAction action, QWidget* widget, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers, QPoint at)
{
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QWidget* top = widget->window();
    // Buttons pressed before and not yet released stay held during a move.
    QTest::mouseEvent(action, top->windowHandle(), button, modifiers, widget->mapTo(top, at));
    processEvents();
}

void Harness::doubleClick(QWidget* widget, QPoint at)
{
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    processEvents();
}

QWidget* Harness::focusWidget() const { return QApplication::focusWidget(); }

Control* Harness::focusControl() const { return Control::fromWidget(QApplication::focusWidget()); }

void Harness::key(Qt::Key k, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        throw std::logic_error("no window has the focus");
    QTest::keyClick(target, k, modifiers);
    processEvents();
}

namespace {
QWidget* keyTarget()
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        throw std::logic_error("no window has the focus");
    return target;
}

// The text a key carries, as the keyboard gives it.
QString textOfKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return QString();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar letter(static_cast<char16_t>(key));
        return QString(modifiers & Qt::ShiftModifier ? letter : letter.toLower());
    }
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return QString(QChar(static_cast<char16_t>(key)));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    default: return QString();
    }
}

void sendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    QKeyEvent e(type, key, modifiers, textOfKey(key, modifiers), autoRepeat);
    QApplication::sendEvent(keyTarget(), &e);
}
} // namespace

void Harness::keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    sendKey(QEvent::KeyPress, key, modifiers, false);
    processEvents();
    for (int i = 0; i < repeats; ++i) {
        sendKey(QEvent::KeyRelease, key, modifiers, true);
        sendKey(QEvent::KeyPress, key, modifiers, true);
        processEvents();
    }
}

void Harness::keyUp(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    sendKey(QEvent::KeyRelease, key, modifiers, false);
    processEvents();
}

namespace {
// One typed character as a key event to the widget.
void typeCharacter(QWidget* target, QChar c)
{
    if (c.unicode() < 128)
        QTest::keyClick(target, c.toLatin1());
    else // beyond ASCII: a key event that carries the character as its text
        QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}
} // namespace

void Harness::type(const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (!target)
            throw std::logic_error("no window has the focus");
        typeCharacter(target, c);
        processEvents();
    }
}

void Harness::compose(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        throw std::logic_error("no widget has the focus");
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(target, &e);
    processEvents();
}

void Harness::paste(const QString& text)
{
    QApplication::clipboard()->setText(text);
    processEvents();
    key(Qt::Key_V, Qt::ControlModifier);
}

void Harness::accessKey(QChar letter)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        throw std::logic_error("no window has the focus");
    const QChar upper = letter.toUpper();
    QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(upper.unicode()), QString(letter.toLower()),
                        Qt::AltModifier);
    processEvents();
}

void Harness::chooseMenu(Form& form, const QStringList& captions)
{
    auto strip = [](QString s) { return s.remove(QLatin1Char('&')); };
    QMenuBar* bar = form.menuBar();
    QAction* action = nullptr;
    for (QAction* a : bar->actions())
        if (strip(a->text()) == strip(captions.value(0)))
            action = a;
    if (!action)
        throw std::logic_error(("no menu " + captions.value(0)).toStdString());
    click(bar, bar->actionGeometry(action).center());
    for (int i = 1; i < captions.size(); ++i) {
        QMenu* menu = action->menu();
        if (!menu || !menu->isVisible())
            throw std::logic_error(("menu not open: " + captions.value(i - 1)).toStdString());
        action = nullptr;
        for (QAction* a : menu->actions())
            if (strip(a->text()) == strip(captions[i]))
                action = a;
        if (!action)
            throw std::logic_error(("no menu item " + captions[i]).toStdString());
        click(menu, menu->actionGeometry(action).center());
    }
    processEvents();
}

void Harness::closeWindow(Form& form)
{
    // The close box asks the window to close, as the window system does.
    form.window()->close();
    processEvents();
}

void Harness::minimiseAndRestore(Form& form)
{
    form.window()->showMinimized();
    processEvents();
    form.window()->showNormal();
    processEvents();
}

void Harness::uncover(Form& form, const QRect& clientPart)
{
    QWidget* client = form.window()->client();
    QWindow* handle = form.window()->windowHandle();
    if (!handle)
        throw std::logic_error("the form's window is not shown");
    // As the window system reports it: the part, in the window's coordinates, to draw again.
    QExposeEvent exposed(QRegion(clientPart.translated(client->mapTo(form.window(), QPoint(0, 0)))));
    QCoreApplication::sendEvent(handle, &exposed);
    processEvents();
}

QImage Harness::grabClient(Form& form)
{
    processEvents();
    return form.window()->client()->grab().toImage();
}

bool Harness::showsPrintedLine(Form& form, int line, const QString& text)
{
    QWidget* client = form.window()->client();
    const QImage shown = grabClient(form).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QFont font = client->font();
    const QFontMetrics metrics(font, client);
    const QRect band(0, line * metrics.height(), client->width(), metrics.height());
    // The line drawn as the form draws it: glyphs on a clear layer, laid over the background.
    QImage layer(client->size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setFont(font);
        p.setPen(colourFromValue(form.ForeColor()));
        p.drawText(QRect(band.topLeft(), QSize(metrics.horizontalAdvance(text) + metrics.maxWidth(), band.height())),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    QImage expected(client->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(colourFromValue(form.BackColor()));
    {
        QPainter p(&expected);
        p.drawImage(QPoint(0, 0), layer);
    }
    QRegion covered;
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            covered += child->geometry();
    for (int y = band.top(); y <= band.bottom() && y < shown.height(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            if (covered.contains(QPoint(x, y)))
                continue;
            const QColor a = shown.pixelColor(x, y), b = expected.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 6)
                return false;
        }
    return true;
}

void Harness::advance(qint64 ms)
{
    Clock::advance(ms);
    processEvents();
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

void Harness::clickItem(QAbstractItemView* view, const QString& text)
{
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole, text, 1,
                             Qt::MatchExactly);
    if (found.isEmpty())
        throw std::logic_error(("no item " + text).toStdString());
    view->scrollTo(found.front());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found.front()).center());
    processEvents();
}

void Harness::retype(QLineEdit* field, const QString& text)
{
    field->setFocus();
    // Typed over what is selected: the field is never empty on the way (a file dialog reads an
    // empty name as its folder).
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar c : text)
        typeCharacter(field, c);
    processEvents();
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

void Harness::answerModal()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    BoxSeen seen;
    seen.title = dialog->windowTitle();
    for (Form* f : Application::loadedForms())
        seen.formShown = seen.formShown || (f->window() && f->window()->isVisible());
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        seen.prompt = box->text();
        switch (box->icon()) {
        case QMessageBox::Critical: seen.icon = 16; break;
        case QMessageBox::Question: seen.icon = 32; break;
        case QMessageBox::Warning: seen.icon = 48; break;
        case QMessageBox::Information: seen.icon = 64; break;
        default: seen.icon = 0; break;
        }
    } else if (auto* label = dialog->findChild<QLabel*>()) {
        seen.prompt = label->text();
    }
    QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons)
        seen.buttons << QString(b->text()).remove(QLatin1Char('&'));

    Answer answer;
    if (answers_.empty()) {
        ++unexpected_;
        answer.button = seen.buttons.value(0);
    } else {
        answer = answers_.front();
        answers_.pop_front();
    }
    auto* edit = dialog->findChild<QLineEdit*>();
    if (edit && !answer.actFirst) {
        seen.masked = edit->echoMode() == QLineEdit::Password;
        if (seen.masked)
            seen.maskCharacter = QChar(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit));
        if (!answer.text.isNull()) {
            edit->setFocus();
            edit->selectAll();
            for (const QChar c : answer.text)
                typeCharacter(edit, c);
        }
        seen.shownText = edit->displayText();
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit)) {
            seen.accessibleText = iface->text(QAccessible::Value);
            if (QAccessibleTextInterface* text = iface->textInterface())
                seen.accessibleText += u'|' + text->text(0, text->characterCount());
        }
    }
    seen.answeredWith = answer.button;
    seen.accessibleName = accessibleName(dialog);
    // A box that refused a key or its close box is the same box, tried again.
    if (retrying_ && !boxes_.empty())
        boxes_.back().answeredWith += QStringLiteral(", ") + answer.button;
    else
        boxes_.push_back(seen);
    retrying_ = false;
    if (answer.actFirst) {
        // A user acts in the dialog once it is the active window, its fields taking the focus.
        dialog->activateWindow();
        (void)QTest::qWaitForWindowActive(dialog);
        const QPointer<QDialog> alive(dialog);
        answer.actFirst(*dialog);
        // The action may have closed the dialog itself, or ended the program with it.
        if (!alive || !dialog->isVisible())
            return;
        buttons = dialog->findChildren<QAbstractButton*>();
    }
    if (answer.button == closeBox)
        answer.close = true;
    if (answer.key != Qt::Key_unknown || answer.close) {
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
        return;
    }
    if (answer.button == declineButton) {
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
        if (chosen)
            answer.button = QString(chosen->text()).remove(QLatin1Char('&'));
    }
    for (QAbstractButton* b : buttons)
        if (b->isVisible() && QString(b->text()).remove(QLatin1Char('&')) == answer.button) {
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            return;
        }
    throw std::logic_error(("the box has no button " + answer.button).toStdString());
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

int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace rt::testing
