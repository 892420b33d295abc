// The harness's input: mouse clicks, presses and moves, keys and typed text, composed text,
// pastes, access keys and menus chosen by mouse, and the clicks and typing inside a dialog.
#include "harness.h"
#include "harness_typing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace rt::testing {

// Sends synthetic input to a program under test, then calls processEvents so that its effects are
// carried out before a call returns. Clicks and keys go straight to a widget, while press and the
// pointer functions go in through the top-level window's handle, where Qt itself picks the widget
// under the point. The keyboard functions look up the focus when they run, so a test must first
// put it where the input belongs; those that find no target throw std::logic_error.
void Harness::click(Control& control)
{
    QWidget* w = control.widget();
    if (!w)
        throw std::logic_error("the control has no widget to click");
    click(w);
}

void Harness::click(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The point (-1, -1) stands for no position given. A widget of 80 by 20 is then clicked at
    // (39, 9), since QRect::center rounds down.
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
    // The window must already be shown, as windowHandle is null before that. No release follows,
    // so the button stays down until pointerRelease.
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

// The point is in the widget's own coordinates: (5, 5) in a widget placed at (100, 50) reaches the
// window as (105, 55). A child lying over that point receives the event instead of the widget.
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
    // QTest offers the press to the shortcuts first, so a menu shortcut can take it before the
    // target does.
    QTest::keyClick(target, k, modifiers);
    processEvents();
}

namespace {
QWidget* keyTarget()
{
    // Looked up for each event: if a press moves the focus, the release goes to the new holder, as
    // on a real keyboard.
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
    // With Ctrl or Alt held the key is a command, and an empty text keeps a field from inserting a
    // letter.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return QString();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Qt's letter keys have the codes of the capitals: Key_A is 0x41, giving "A" with Shift
        // and "a" without.
        const QChar letter(static_cast<char16_t>(key));
        return QString(modifiers & Qt::ShiftModifier ? letter : letter.toLower());
    }
    // Shift changes nothing here: Key_1 gives "1" even with it, so "!" needs Key_Exclam.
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
    // sendEvent delivers before it returns, so the event can live on the stack. It also bypasses
    // the shortcuts, unlike key().
    QApplication::sendEvent(keyTarget(), &e);
}
} // namespace

void Harness::keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    sendKey(QEvent::KeyPress, key, modifiers, false);
    processEvents();
    // Holding a key repeats as release and press pairs flagged as auto-repeat. With repeats at 2
    // the widget sees three presses and two releases, and the last release is left to keyUp.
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

// One typed character as a key event to the widget.
void typeCharacter(QWidget* target, QChar c)
{
    // For "ã" (U+00E3) the other branch sends key code 0xC3, its capital, which is Qt's
    // Key_Atilde, with "ã" as the text.
    if (c.unicode() < 128)
        QTest::keyClick(target, c.toLatin1());
    else // beyond ASCII: a key event that carries the character as its text
        QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

void Harness::type(const QString& text)
{
    for (const QChar c : text) {
        // Found again for every character, because the one before may have moved the focus or
        // opened a window.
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
    // The whole text arrives as one commit without key events, so key handlers do not see it.
    e.setCommitString(text);
    QApplication::sendEvent(target, &e);
    processEvents();
}

void Harness::paste(const QString& text)
{
    // This replaces what the clipboard held, and the text stays there afterwards.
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
    // Works on a copy, so captions match with or without their access key marks: "&File" equals
    // "File".
    auto strip = [](QString s) { return s.remove(QLatin1Char('&')); };
    QMenuBar* bar = form.menuBar();
    QAction* action = nullptr;
    for (QAction* a : bar->actions())
        if (strip(a->text()) == strip(captions.value(0)))
            action = a;
    if (!action)
        throw std::logic_error(("no menu " + captions.value(0)).toStdString());
    click(bar, bar->actionGeometry(action).center());
    // The action chosen last owns the menu searched next. For File, Open the click above opens
    // File, and the single round here clicks Open in it.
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

void Harness::clickItem(QAbstractItemView* view, const QString& text)
{
    // Starts at the first row under the view's root and does not descend, so only top-level items
    // in the first column are found.
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    if (found.isEmpty())
        throw std::logic_error(("no item " + text).toStdString());
    // Scrolling comes first: visualRect is relative to the viewport, and an item out of view would
    // be clicked outside it.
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
    // With no character to replace the selection, Backspace has to delete it.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    // Sent to the field itself rather than to the focus, so all the text lands there.
    for (const QChar c : text)
        typeCharacter(field, c);
    processEvents();
}

} // namespace rt::testing
