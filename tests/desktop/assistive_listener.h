#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace desktop {

// What an assistive technology sees of the desktop's accessibility bus. It registers with the
// registry for the events it asks for, as a screen reader does (the toolkit's bridge sends only
// events that someone has registered for), records every event signal that comes, and reads
// objects through the bus as a screen reader reads them.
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
        QVariant data;        // the event's own value (the text inserted or deleted, a name)
        QStringList texts;    // every string the signal carries, wherever in it
        QString sender;       // the program's unique name on the bus
        QString path;         // the object it is about
        bool is(const QString& m, const QString& d = QString()) const
        {
            return member == m && (d.isNull() || detail == d);
        }
    };

    explicit AssistiveListener(const QStringList& eventsWanted = {u"object:"_qs, u"focus:"_qs, u"window:"_qs});
    ~AssistiveListener() override;

    // Empty when listening; else what went wrong.
    QString failure() const { return failure_; }

    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }
    // Waits for an event (events processed meanwhile, never a fixed sleep); false on time-out.
    bool waitFor(const std::function<bool(const Event&)>& matches, int timeoutMs = 10000);
    // The toolkit's bridge learns of a registration in its own time: pokes (makes the program
    // send an event) until the listener hears it.
    bool waitUntilHeard(const std::function<void()>& poke, const std::function<bool(const Event&)>& heard,
                        int timeoutMs = 20000);
    // The events about one object.
    std::vector<Event> eventsOf(const QString& path) const;

    // The program that sends the events (its unique name on the bus): the last one heard.
    QString program() const { return events_.empty() ? QString() : events_.back().sender; }

    // Reads through the bus: a method of an object's interface, a property of its Accessible
    // interface (Name, Description). The object is an event's sender and path.
    QDBusMessage call(const Event& about, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) const;
    QVariant accessibleProperty(const Event& about, const QString& property) const;

private slots:
    void received(const QDBusMessage& message);

private:
    QDBusConnection bus_;
    QString failure_;
    std::vector<Event> events_;
};

// Every string a D-Bus value carries, through variants, structures, arrays and maps (object
// paths and signatures are not strings).
QStringList stringsIn(const QVariant& value);

} // namespace desktop
