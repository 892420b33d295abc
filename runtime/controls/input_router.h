#pragma once

#include <QObject>

class QInputMethodEvent;
class QKeyEvent;
class QWidget;

namespace rt {

class Control;
class Form;

// Key codes as KeyDown and KeyUp hand them (A-Z 65-90, digits 48-57, keypad digits 96-105,
// F1 112 ...), 0 for keys the programs never see. A shifted sign gives its key's code.
short keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers = {});
// Shift 1, Ctrl 2, Alt 4, summed.
short shiftStateOf(Qt::KeyboardModifiers modifiers);
// The same for a key event, counting a Shift, Ctrl or Alt key as held while it goes down and
// no longer held as it comes up.
short shiftStateOf(const QKeyEvent& event);
// The character code KeyPress hands for a key event: its first UTF-16 unit read as a signed
// 16-bit number (so units from U+8000 up are negative); Ctrl with a letter gives 1 to 26;
// Backspace 8, Enter 13, Esc 27. 0 when the key types no character.
short characterCodeOf(const QKeyEvent& event);
// Alt with a key that types a character (AltGr, Ctrl+Alt, is another thing): such a key types
// nothing, in a form or in a box of the runtime's.
bool isAltWithCharacter(const QKeyEvent& event);

// Sees every input event of the forms' windows before their widgets do, and applies the
// runtime's rules: the form's key preview, KeyDown/KeyPress/KeyUp with codes a handler may
// change or discard, Tab over the tab stops, arrow keys within an option group, access keys,
// Enter for the default button, Esc for the cancel button, GotFocus and LostFocus, and the
// abandoning of a click whose focus move a LostFocus handler took back.
class InputRouter : public QObject
{
public:
    static void install();
    // Puts the router before every application filter installed since: a toolkit widget that
    // watches the whole application's keys (a child window area's Ctrl+Tab) must not see them
    // first.
    static void comeFirst();
    // The mouse press or key being delivered moved the focus, and a handler moved it back:
    // the rest of that input must not reach the control it aimed at.
    static void abandonPendingInput();
    static void keepPendingInput();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(QWidget* receiver, QKeyEvent* event);
    bool keyRelease(QWidget* receiver, QKeyEvent* event);
    bool inputMethod(QWidget* receiver, QInputMethodEvent* event);
};

} // namespace rt
