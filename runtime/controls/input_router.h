#pragma once

#include "controls/key_codes.h"

#include <QObject>

class QInputMethodEvent;
class QWidget;

namespace rt {

class Control;
class Form;

// Sees every input event of the forms' windows before their widgets do, and applies the
// runtime's rules: the form's key preview, KeyDown/KeyPress/KeyUp with codes a handler may
// change or discard, Tab over the tab stops, arrow keys within an option group, access keys,
// Enter for the default button, Esc for the cancel button, GotFocus and LostFocus, and the
// abandoning of a click whose focus move a LostFocus handler took back.
//
// Its application filter is the runtime's only one: what these rules let pass goes on, in this
// order, to the menu shortcuts (a ShortcutOverride, menu.h) and to the mouse router (a mouse
// event, mouse_router.h); so what the router holds back (an abandoned click) reaches neither.
// One filter costs every event of the program a third of what three would.
class InputRouter : public QObject
{
public:
    static void install();
    // Puts the router's rules before every application filter installed since: a toolkit widget
    // that watches the whole application's keys (a child window area's Ctrl+Tab) must not see
    // them first. The menu shortcuts and the mouse router stay where they were, after it.
    static void comeFirst();
    // The mouse press or key being delivered moved the focus, and a handler moved it back:
    // the rest of that input must not reach the control it aimed at.
    static void abandonPendingInput();
    static void keepPendingInput();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The events of widgets that the router has a part in.
    bool route(QWidget* watched, QEvent* event);
    bool applyRules(QWidget* watched, QEvent* event);
    bool keyPress(QWidget* receiver, QKeyEvent* event);
    bool keyRelease(QWidget* receiver, QKeyEvent* event);
    bool inputMethod(QWidget* receiver, QInputMethodEvent* event);

    // What this filter does; split in two around a child window area's filter (comeFirst),
    // one of them.
    bool rules_ = true;
    bool shortcutsAndMouse_ = true;
};

} // namespace rt
