// Key translation: the codes that KeyDown, KeyUp and KeyPress hand a handler, from the toolkit's
// keys and back.
#include "key_codes.h"

#include <QKeyEvent>

namespace rt {

short keyCodeOf(int k, Qt::KeyboardModifiers modifiers)
{
    // The numeric keypad has codes of its own for its digits and signs; its Enter is Enter, and
    // with Num Lock off its keys are the arrows, Home, End and the rest, as those keys are.
    if (modifiers & Qt::KeypadModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            return static_cast<short>(96 + (k - Qt::Key_0));
        switch (k) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Comma: return 108;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return static_cast<short>(k);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return static_cast<short>(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return static_cast<short>(112 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return 91;
    case Qt::Key_Super_R: return 92;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: break;
    }
    // A shifted key is reported as its sign ("!" for Shift+1); its code is the key's own, the
    // same on the way down and up, whichever of the two keys is let go first.
    switch (k) {
    case Qt::Key_ParenRight: return 48;
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_ParenLeft: return 57;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: break;
    }
    // Accented letters and other characters on their own keys.
    if (k >= 0xC0 && k <= 0xFF)
        return static_cast<short>(k);
    return 0;
}

short shiftStateOf(Qt::KeyboardModifiers m)
{
    return static_cast<short>(((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
                              ((m & Qt::AltModifier) ? 4 : 0));
}

short shiftStateOf(const QKeyEvent& e)
{
    // A window system reports the state from before the key: a Shift going down is held,
    // one coming up no longer is.
    short bit = 0;
    switch (e.key()) {
    case Qt::Key_Shift: bit = 1; break;
    case Qt::Key_Control: bit = 2; break;
    case Qt::Key_Alt: bit = 4; break;
    default: break;
    }
    const short state = shiftStateOf(e.modifiers());
    if (e.type() == QEvent::KeyRelease)
        return static_cast<short>(state & ~bit);
    return static_cast<short>(state | bit);
}

short characterCodeOf(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers();
    const bool ctrl = (m & Qt::ControlModifier) && !(m & Qt::AltModifier);
    if (ctrl && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z)
        return static_cast<short>(e.key() - Qt::Key_A + 1);
    switch (e.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    if (ctrl || (m & Qt::AltModifier && !(m & Qt::ControlModifier)))
        return 0;
    const QString text = e.text();
    if (text.isEmpty())
        return 0;
    const char16_t unit = text.at(0).unicode();
    if (unit < 32 || unit == 127)
        return 0;
    return static_cast<short>(unit);
}

bool isAltWithCharacter(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers m = event.modifiers();
    return (m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !event.text().isEmpty();
}

QChar accessLetterOf(const QKeyEvent& e)
{
    if (!(e.modifiers() & Qt::AltModifier) || (e.modifiers() & Qt::ControlModifier))
        return QChar();
    if (!e.text().isEmpty())
        return e.text().at(0);
    if ((e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) || (e.key() >= Qt::Key_0 && e.key() <= Qt::Key_9))
        return QChar(e.key());
    return QChar();
}

// The key a replacement character is delivered as.
int keyForCode(short code)
{
    switch (code) {
    case 8: return Qt::Key_Backspace;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    case 9: return Qt::Key_Tab;
    default: break;
    }
    const QChar c(static_cast<char16_t>(code));
    if (c.unicode() < 128 && c.isLetterOrNumber())
        return c.toUpper().unicode();
    if (c.unicode() >= 32 && c.unicode() < 127)
        return c.unicode();
    return Qt::Key_unknown;
}

} // namespace rt
