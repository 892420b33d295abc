#pragma once
// The codes of keys and characters as the programs' key handlers see them.

#include <QChar>
#include <Qt>

class QKeyEvent;

namespace rt {

// Key codes as KeyDown and KeyUp hand them (A-Z 65-90, digits 48-57, keypad digits 96-105,
// F1 112 ...), 0 for keys the programs never see; none is 256 or more. A shifted sign gives its
// key's code.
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
// The letter of Alt+letter, whether or not the key event carries its text; none without Alt,
// or with Ctrl too.
QChar accessLetterOf(const QKeyEvent& event);

// The key that a character code a KeyPress handler put in its place is delivered as.
int keyForCode(short code);

} // namespace rt
