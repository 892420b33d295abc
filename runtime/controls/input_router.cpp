#include "input_router.h"

#include "controls/check_box.h"
#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/mdi_form.h"
#include "controls/menu.h"
#include "controls/mouse_router.h"
#include "controls/option_button.h"
#include "controls/program_host.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <bitset>

namespace rt {

namespace {
InputRouter* router = nullptr;
// Its rules, once they must come before a child window area's filter.
InputRouter* rulesFirst = nullptr;
bool abandonPending = false;
// Key codes whose KeyDown a form saw: only they get a KeyUp (a key answered in a message box is
// released on the form after the box has gone). Every code is below 256 (key_codes.h).
std::bitset<256> keysDown;
bool swallowingMouse = false;
bool forwarding = false;

// The widget that receives the form's keys: the focus widget, else the window itself.
bool isKeyTarget(QWidget* w)
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? w == focus : w->isWindow();
}

Control* controlOfKeyTarget(QWidget* w)
{
    if (!isKeyTarget(w))
        return nullptr;
    return Control::fromWidget(w);
}
} // namespace

void InputRouter::install()
{
    if (router)
        return;
    router = new InputRouter;
    router->setParent(qApp);
    qApp->installEventFilter(router);
}

void InputRouter::comeFirst()
{
    install();
    if (!rulesFirst) {
        // The filter in place keeps the menu shortcuts and the mouse, after the area's.
        router->rules_ = false;
        rulesFirst = new InputRouter;
        rulesFirst->shortcutsAndMouse_ = false;
        rulesFirst->setParent(qApp);
    }
    // The filter installed last is asked first.
    qApp->removeEventFilter(rulesFirst);
    qApp->installEventFilter(rulesFirst);
}

void InputRouter::abandonPendingInput()
{
    abandonPending = true;
    // Only the input being delivered now: nothing later is held back.
    QTimer::singleShot(0, qApp, [] { abandonPending = false; });
}

void InputRouter::keepPendingInput() { abandonPending = false; }

bool InputRouter::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here (paints, timers, posted calls, the input method's
    // queries), and a key's also on its way through the window (not a widget): those the router
    // has no part in leave at once, before anything is set up for the rest.
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod: break;
    default: return false;
    }
    return watched->isWidgetType() && route(static_cast<QWidget*>(watched), event);
}

bool InputRouter::route(QWidget* w, QEvent* event)
{
    if (rules_ && applyRules(w, event))
        return true;
    if (!shortcutsAndMouse_)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride: return MenuShortcuts::shortcutOverride(w, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: return MouseRouter::route(w, static_cast<QMouseEvent*>(event));
    default: return false;
    }
}

bool InputRouter::applyRules(QWidget* w, QEvent* event)
{
    // A key's shortcut check looks further only where Alt marks an access key (below).
    if (event->type() != QEvent::ShortcutOverride && programHost().ended())
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        Control* c = Control::fromWidget(w);
        if (c && c != &c->parentForm() && w == QApplication::focusWidget())
            c->parentForm().focusArrived(c);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (abandonPending && Control::fromWidget(w)) {
            abandonPending = false;
            swallowingMouse = true;
            return true;
        }
        // A new press starts a new click: the release of the abandoned one may never have come
        // (a box that opened meanwhile took it).
        swallowingMouse = false;
        return false;
    case QEvent::MouseMove:
        if (swallowingMouse && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            swallowingMouse = false;
        return swallowingMouse;
    case QEvent::MouseButtonRelease:
        if (swallowingMouse) {
            swallowingMouse = false;
            return true;
        }
        return false;
    case QEvent::ShortcutOverride: {
        // Access keys of the form's controls come before shortcuts and menus; only Alt marks one.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::AltModifier))
            return false;
        const QChar letter = accessLetterOf(*key);
        if (letter.isNull() || forwarding || programHost().ended())
            return false;
        Control* c = controlOfKeyTarget(w);
        if (c && c->parentForm().accessKeyTarget(letter)) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: return keyPress(w, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: return keyRelease(w, static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: return inputMethod(w, static_cast<QInputMethodEvent*>(event));
    default: return false;
    }
}

bool InputRouter::keyPress(QWidget* w, QKeyEvent* e)
{
    if (forwarding)
        return false;
    Control* target = controlOfKeyTarget(w);
    if (!target)
        return false;
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    // The parent window's own keys for its children come before any form sees them; they all
    // go with Ctrl.
    if (mods & Qt::ControlModifier) {
        if (MDIForm* parent = MDIForm::holding(w); parent && parent->childWindowKey(key, mods))
            return true;
    }
    Control* const c = target;
    Form* const f = &target->parentForm();
    const bool onForm = c == f;
    // A handler may unload the control or its form.
    const Control::Alive cAlive(c);
    const Control::Alive fAlive(f);
    auto gone = [&] { return !cAlive || !fAlive || programHost().ended(); };
    // KeyPress, the previewing form first: the code the handlers leave, 0 when discarded or
    // when a handler closed the window.
    auto typedKey = [&](short code) -> short {
        EventArgs press;
        press.code = code;
        // Only a handler can unload or end anything: asked after one ran.
        if (f->KeyPreview() && !onForm && f->raise(EventId::KeyPress, press) && gone())
            return 0;
        if (press.code != 0 && c->raise(EventId::KeyPress, press) && gone())
            return 0;
        return press.code;
    };

    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        f->focusNext(key == Qt::Key_Backtab || (mods & Qt::ShiftModifier));
        keepPendingInput();
        return true;
    }

    EventArgs down;
    down.code = keyCodeOf(key, mods);
    if (down.code != 0) {
        keysDown.set(static_cast<unsigned char>(down.code));
        // Worked out for a handler only: none is bound while no handler runs.
        if (c->hasHandler(EventId::KeyDown) || f->hasHandler(EventId::KeyDown))
            down.shift = shiftStateOf(*e);
        if (f->KeyPreview() && !onForm && f->raise(EventId::KeyDown, down) && gone())
            return true;
        if (down.code != 0 && c->raise(EventId::KeyDown, down) && gone())
            return true;
    }

    // Only Alt marks an access key.
    if (const QChar letter = mods & Qt::AltModifier ? accessLetterOf(*e) : QChar(); !letter.isNull()) {
        if (Control* t = f->accessKeyTarget(letter)) {
            f->useAccessKey(t);
            keepPendingInput();
            return true;
        }
    }

    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        if (auto* b = dynamic_cast<CommandButton*>(c)) {
            // The focused button takes Enter as a typed key first: a handler that discards it
            // (a previewing form sending it on as Tab) leaves the button unpressed.
            if (typedKey(13) != 0)
                b->click();
            return true;
        }
        if (CommandButton* b = f->defaultButton()) {
            b->click();
            return true;
        }
    }
    if (key == Qt::Key_Escape && !mods) {
        if (CommandButton* b = f->cancelButton()) {
            b->click();
            return true;
        }
    }

    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (auto* option = arrow && !mods ? dynamic_cast<OptionButton*>(c) : nullptr) {
        const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
        std::vector<OptionButton*> group;
        for (OptionButton* o : option->group())
            if (o == option || o->canTakeFocusNow())
                group.push_back(o);
        const auto it = std::find(group.begin(), group.end(), option);
        const std::size_t i = static_cast<std::size_t>(it - group.begin());
        OptionButton* next = group[(i + (forward ? 1 : group.size() - 1)) % group.size()];
        if (next != option) {
            next->widget()->setFocus(Qt::TabFocusReason);
            keepPendingInput();
            if (f->window()->focusWidget() == next->widget())
                next->choose();
        }
        return true;
    }

    // Alt with a key that marks no access key types nothing.
    if (mods & Qt::AltModifier && isAltWithCharacter(*e))
        return true;
    const short ch = characterCodeOf(*e);
    if (ch == 0)
        return false;
    const short code = typedKey(ch);
    if (code == 0)
        return true;
    if (code >= 32 && !c->roomForTyping())
        return true;
    if (code == ch)
        return false;
    // Another character replaces the typed one.
    QKeyEvent replacement(QEvent::KeyPress, keyForCode(code), mods & Qt::ShiftModifier,
                          QString(QChar(static_cast<char16_t>(code))));
    forwarding = true;
    QCoreApplication::sendEvent(w, &replacement);
    forwarding = false;
    return true;
}

bool InputRouter::keyRelease(QWidget* w, QKeyEvent* e)
{
    if (forwarding || e->isAutoRepeat())
        return false;
    Control* target = controlOfKeyTarget(w);
    if (!target || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
        return false;
    EventArgs up;
    up.code = keyCodeOf(e->key(), e->modifiers());
    if (up.code == 0 || !keysDown.test(static_cast<unsigned char>(up.code)))
        return false;
    keysDown.reset(static_cast<unsigned char>(up.code));
    Control* const c = target;
    Form* const f = &target->parentForm();
    if (!c->hasHandler(EventId::KeyUp) && !f->hasHandler(EventId::KeyUp))
        return false;
    up.shift = shiftStateOf(*e);
    const Control::Alive cAlive(c);
    const Control::Alive fAlive(f);
    if (f->KeyPreview() && c != f)
        f->raise(EventId::KeyUp, up);
    if (!cAlive || !fAlive || programHost().ended())
        return true;
    if (up.code != 0)
        c->raise(EventId::KeyUp, up);
    return false;
}

// A character composed from several keys (a dead key, then the letter) comes from the input
// method as committed text, never as a key event: it is typed all the same, so each character
// is delivered as a typed key and passes through KeyPress and the length limit like the others.
bool InputRouter::inputMethod(QWidget* w, QInputMethodEvent* e)
{
    if (forwarding || e->commitString().isEmpty() || !controlOfKeyTarget(w))
        return false;
    const QString committed = e->commitString();
    if (!e->preeditString().isEmpty() || !e->attributes().isEmpty() || e->replacementLength() != 0) {
        // What is still being composed stays with the input method; only the commit is typed.
        QInputMethodEvent rest(e->preeditString(), e->attributes());
        rest.setCommitString(QString(), e->replacementStart(), e->replacementLength());
        forwarding = true;
        QCoreApplication::sendEvent(w, &rest);
        forwarding = false;
    }
    for (qsizetype i = 0; i < committed.size();) {
        const qsizetype n = committed.at(i).isHighSurrogate() && i + 1 < committed.size() ? 2 : 1;
        QWidget* target = QApplication::focusWidget();
        if (!target || programHost().ended())
            break;
        // No key of its own: the keys that composed it were the input method's.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, committed.mid(i, n));
        QCoreApplication::sendEvent(target, &typed);
        i += n;
    }
    return true;
}

} // namespace rt
