#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace desktop {

// What an assistive technology sees of the desktop's accessibility bus, for a test whose program
// runs in the test's own process. It registers with the registry for the events it asks for, as
// a screen reader does (the toolkit's bridge sends only events that someone has registered for),
// records every event signal that comes, and reads objects through the bus as a screen reader
// reads them.
//
// While anyone listens, the bridge hands each key to the listeners before the program gets it:
// a typed key takes effect a moment later, so a test waits for what the key does.
class AssistiveListener : public QObject
{
    Q_OBJECT

public:
    // One event as it came over the bus.
    struct Event
    {
        QString interface; // org.a11y.atspi.Event.Object, …
        QString member;    // TextChanged, TextCaretMoved, PropertyChange, StateChanged, …
        QString detail;    // "insert", "delete", "accessible-name", "focused", …
        int detail1 = 0;
        int detail2 = 0;
        QVariant data;     // the event's own value (the text inserted or deleted, a name)
        QStringList texts; // every string the signal carries, wherever in it
        QString sender;    // the program's unique name on the bus
        QString path;      // the object it is about
        bool is(const QString& m, const QString& d = QString()) const
        {
            return member == m && (d.isNull() || detail == d);
        }
    };

    explicit AssistiveListener(const QStringList& eventsWanted = {u"object:"_qs, u"focus:"_qs, u"window:"_qs});
    ~AssistiveListener() override;

    // Empty when listening; else what went wrong.
    QString failure() const { return failure_; }
    // The bridge learns of a registration in its own time: makes a widget of this process send
    // events until one is heard. False if none comes.
    bool hearThisProgram();

    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }
    std::vector<Event> eventsOf(const QString& path) const;
    // Waits for an event among those heard from the given count on (events processed
    // meanwhile, never a fixed sleep); false on time-out. Taking events().size() before an
    // action waits for what that action sends.
    bool waitFor(const std::function<bool(const Event&)>& matches, std::size_t from, int timeoutMs = 10000);
    // The screen reader told that the object has the focus; that its caret moved to the position.
    bool waitForFocus(const QString& path, std::size_t from);
    // The last object the screen reader was told has the focus is this one, told at any time.
    bool waitForFocusHeld(const QString& path);
    bool waitForCaret(const QString& path, int position, std::size_t from);

    // The bus object that stands for an object of this process, as a screen reader addresses it.
    Event objectOf(QObject* object) const;
    // Reads through the bus: a method of an object's interface, a property of its Accessible
    // interface (Name, Description).
    QDBusMessage call(const Event& about, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) const;
    QVariant accessibleProperty(const Event& about, const QString& property) const;
    // Everything a screen reader can read of a text field through the bus, by every way it has
    // (the text, each character, each boundary around each offset, its name and description):
    // every string and character of the answers.
    QStringList readText(const Event& field, int length) const;

    // What a password field gave away in the events heard so far: each text change must carry
    // its mask alone, no other event about it a character of a secret, and no event at all a
    // secret whole. Empty when it gave nothing away.
    QStringList leaks(const QString& fieldPath, QChar mask, const QStringList& secrets) const;

private slots:
    void received(const QDBusMessage& message);

private:
    QDBusConnection bus_;
    QString failure_;
    QString program_;
    std::vector<Event> events_;
};

// Every string a D-Bus value carries, through variants, structures, arrays and maps (object
// paths and signatures are not strings).
QStringList stringsIn(const QVariant& value);

} // namespace desktop
