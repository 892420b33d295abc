/*
 * Turns a key string such as "+{TAB 2}" into key strokes and sends them to the focused widget as
 * Qt events. The whole string is parsed before the first key goes out, so a malformed one raises
 * an error at the caller and sends nothing. The strokes are then delivered at once or queued for
 * the event loop.
 */
#include "send_keys.h"

#include "values/error.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace rt {

namespace {
struct Stroke
{
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

Stroke namedKey(const QString& name)
{
    // Each entry gives the key and the text it types; keys that only move or delete have no text.
    // Names match in any case.
    static const QHash<QString, std::pair<int, QString>> keys{
        {"TAB", {Qt::Key_Tab, "\t"}},
        {"ENTER", {Qt::Key_Return, "\r"}},
        {"ESC", {Qt::Key_Escape, "\x1b"}},
        {"ESCAPE", {Qt::Key_Escape, "\x1b"}},
        {"BS", {Qt::Key_Backspace, "\b"}},
        {"BKSP", {Qt::Key_Backspace, "\b"}},
        {"BACKSPACE", {Qt::Key_Backspace, "\b"}},
        {"DEL", {Qt::Key_Delete, QString()}},
        {"DELETE", {Qt::Key_Delete, QString()}},
        {"HOME", {Qt::Key_Home, QString()}},
        {"END", {Qt::Key_End, QString()}},
        {"LEFT", {Qt::Key_Left, QString()}},
        {"RIGHT", {Qt::Key_Right, QString()}},
        {"UP", {Qt::Key_Up, QString()}},
        {"DOWN", {Qt::Key_Down, QString()}},
        {"PGUP", {Qt::Key_PageUp, QString()}},
        {"PGDN", {Qt::Key_PageDown, QString()}},
        {"INSERT", {Qt::Key_Insert, QString()}},
    };
    const QString upper = name.toUpper();
    if (const auto it = keys.constFind(upper); it != keys.constEnd())
        return {it->first, {}, it->second};
    // "F5" gives n = 5 and so Key_F1 + 4. "F13" is an error, while a lone "F" goes on to the
    // single character below.
    if (upper.size() >= 2 && upper[0] == u'F') {
        bool ok = false;
        const int n = upper.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 12)
            return {Qt::Key_F1 + n - 1, {}, QString()};
    }
    // Braces make a special character plain: "{+}" types "+" instead of holding Shift.
    if (name.size() == 1)
        return {Qt::Key_unknown, {}, name};
    throw RuntimeError::invalidArgument();
}

Stroke characterKey(QChar c)
{
    if (c == u'~')
        return {Qt::Key_Return, {}, QStringLiteral("\r")};
    const QChar upper = c.toUpper();
    // Qt's codes for printable ASCII keys are those of the capitals: "a" has key 65 and text "a".
    // Others, such as "é", go out by their text alone.
    const int key = upper.unicode() < 128 && upper.unicode() >= 32 ? int(upper.unicode()) : int(Qt::Key_unknown);
    return {key, {}, QString(c)};
}

// A count repeats a key, it is no loop: "{TAB 30000000}" would stall the program for minutes
// and "{TAB 2000000000}" exhaust its memory before a key went out.
constexpr std::size_t kMaxStrokes = 4096;

std::vector<Stroke> parse(const QString& keys)
{
    std::vector<Stroke> out;
    Qt::KeyboardModifiers held;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys[i];
        if (c == u'+' || c == u'^' || c == u'%') {
            // Prefixes add up until the next key: "^+a" is Ctrl and Shift with A.
            held |= c == u'+' ? Qt::ShiftModifier : c == u'^' ? Qt::ControlModifier : Qt::AltModifier;
            continue;
        }
        int count = 1;
        Stroke s;
        if (c == u'{') {
            // "{}}" and "{{}" name the braces themselves.
            qsizetype close = keys.indexOf(u'}', i + 2);
            if (close < 0)
                throw RuntimeError::invalidArgument();
            QString inside = keys.mid(i + 1, close - i - 1);
            const qsizetype blank = inside.lastIndexOf(u' ');
            // "{TAB 3}" splits at the blank into the name "TAB" and the count 3. In "{ }" the
            // blank is at 0 and is itself the key.
            if (blank > 0) {
                bool ok = false;
                count = inside.mid(blank + 1).toInt(&ok);
                // A count of 0 is allowed and adds no stroke; a negative one would become huge as
                // a size_t.
                if (!ok || count < 0)
                    throw RuntimeError::invalidArgument();
                inside.truncate(blank);
            }
            s = namedKey(inside);
            i = close;
        } else if (c == u'}' || c == u'(' || c == u')') {
            throw RuntimeError::invalidArgument();
        } else {
            s = characterKey(c);
        }
        s.modifiers |= held;
        // The prefixes hold for one key or brace group only, though for each of its repeats:
        // "+{TAB 2}b" is Shift+Tab twice, then a plain "b".
        held = {};
        // Ctrl and Alt combinations type no text of their own.
        if (s.modifiers & (Qt::ControlModifier | Qt::AltModifier))
            s.text = s.text.toLower();
        else if (s.modifiers & Qt::ShiftModifier)
            s.text = s.text.toUpper(); // "+a" types "A", as Shift with the key does
        // Tested before the insert, so a huge count takes no memory. The limit covers the whole
        // string, not each group.
        if (out.size() + std::size_t(count) > kMaxStrokes)
            throw RuntimeError::invalidArgument();
        out.insert(out.end(), std::size_t(count), s);
    }
    return out;
}

void deliver(const std::vector<Stroke>& strokes)
{
    for (const Stroke& s : strokes) {
        // Looked up anew for each stroke, since a key such as Tab can move the focus.
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (!target)
            return;
        QPointer<QWidget> guard(target);
        QKeyEvent press(QEvent::KeyPress, s.key, s.modifiers, s.text);
        QCoreApplication::sendEvent(target, &press);
        // The press is handled before sendEvent() returns and may delete its target, for example
        // by closing a window; the release is then dropped.
        if (!guard)
            continue;
        QKeyEvent release(QEvent::KeyRelease, s.key, s.modifiers, s.text);
        QCoreApplication::sendEvent(target, &release);
    }
}
} // namespace

void SendKeys(const QString& keys, bool wait)
{
    // Parsed here even when delivery is queued, so that the caller gets the error.
    std::vector<Stroke> strokes = parse(keys);
    if (wait) {
        deliver(strokes);
        return;
    }
    // The keys go out when the event loop next runs, not inside this call.
    QMetaObject::invokeMethod(
        qApp, [strokes = std::move(strokes)] { deliver(strokes); }, Qt::QueuedConnection);
}

} // namespace rt
