/*
 * Records accessibility signals and queries objects over the bus. The constructor joins the bus,
 * connects received() and registers for events; hearThisProgram() must then succeed before
 * objectOf() can give a full address, since it learns the sender's name. Signals end in events_,
 * which the wait functions poll and leaks() scans afterwards. Waiting and calling both run the
 * event loop, so events_ can grow during either. stringsIn() flattens signals and text answers
 * into plain strings.
 */
#include "assistive_listener.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

namespace desktop {

namespace {
void collect(const QVariant& value, QStringList& out);

// Reads through a cursor: each call takes one element, whatever its nesting, and moves past it.
// Containers are opened and closed in pairs, or what follows would be read at the wrong level. A
// structure of a text and an array of two texts gives three strings, in order.
void collect(const QDBusArgument& argument, QStringList& out)
{
    switch (argument.currentType()) {
    case QDBusArgument::BasicType:
    case QDBusArgument::VariantType: collect(argument.asVariant(), out); break;
    case QDBusArgument::StructureType:
        argument.beginStructure();
        while (!argument.atEnd())
            collect(argument, out);
        argument.endStructure();
        break;
    case QDBusArgument::ArrayType:
        argument.beginArray();
        while (!argument.atEnd())
            collect(argument, out);
        argument.endArray();
        break;
    case QDBusArgument::MapType:
        argument.beginMap();
        while (!argument.atEnd()) {
            // An entry holds a key and then its value, so two calls empty it.
            argument.beginMapEntry();
            collect(argument, out);
            collect(argument, out);
            argument.endMapEntry();
        }
        argument.endMap();
        break;
    default: break;
    }
}

// Types are compared exactly, not by whether they convert to text, so numbers, object paths and
// signatures add nothing. A variant within a variant is opened by recursion.
void collect(const QVariant& value, QStringList& out)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        collect(value.value<QDBusVariant>().variant(), out);
    else if (value.metaType() == QMetaType::fromType<QDBusArgument>())
        collect(value.value<QDBusArgument>(), out);
    else if (value.metaType() == QMetaType::fromType<QString>())
        out << value.toString();
    else if (value.metaType() == QMetaType::fromType<QStringList>())
        out << value.toStringList();
    else if (value.metaType() == QMetaType::fromType<QVariantList>())
        for (const QVariant& v : value.toList())
            collect(v, out);
}

QVariant unwrapped(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}

bool holdsAny(const QString& text, const QString& characters)
{
    for (const QChar c : characters)
        if (text.contains(c))
            return true;
    return false;
}
} // namespace

QStringList stringsIn(const QVariant& value)
{
    QStringList out;
    collect(value, out);
    return out;
}

// Each step needs the one before it, so the first failure sets failure_ and returns.
// QDBusConnection has no default constructor, so bus_ starts as a named but unconnected one.
AssistiveListener::AssistiveListener(const QStringList& eventsWanted) : bus_(u"none"_qs)
{
    // The accessibility bus is a bus of its own, whose address the session bus hands out.
    QDBusMessage ask =
        QDBusMessage::createMethodCall(u"org.a11y.Bus"_qs, u"/org/a11y/bus"_qs, u"org.a11y.Bus"_qs, u"GetAddress"_qs);
    QDBusReply<QString> address = QDBusConnection::sessionBus().call(ask);
    if (!address.isValid()) {
        failure_ = u"no accessibility bus: "_qs + address.error().message();
        return;
    }
    bus_ = QDBusConnection::connectToBus(address.value(), u"assistive-listener"_qs);
    if (!bus_.isConnected()) {
        failure_ = u"cannot reach the accessibility bus at "_qs + address.value();
        return;
    }
    // An empty service and path match signals from every sender and object. Connecting comes
    // before registering, so the first events that a registration lets through already have a
    // receiver.
    for (const char* family : {"Object", "Focus", "Window", "Document", "Keyboard"})
        bus_.connect(QString(), QString(), u"org.a11y.atspi.Event."_qs + QLatin1String(family), QString(), this,
                     SLOT(received(QDBusMessage)));
    bus_.connect(QString(), QString(), u"org.a11y.atspi.Cache"_qs, QString(), this, SLOT(received(QDBusMessage)));
    for (const QString& e : eventsWanted) {
        QDBusMessage reg = QDBusMessage::createMethodCall(u"org.a11y.atspi.Registry"_qs, u"/org/a11y/atspi/registry"_qs,
                                                          u"org.a11y.atspi.Registry"_qs, u"RegisterEvent"_qs);
        reg << e << QStringList() << QString();
        const QDBusMessage reply = bus_.call(reg);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            failure_ = u"the registry refused %1: %2"_qs.arg(e, reply.errorMessage());
            return;
        }
    }
}

AssistiveListener::~AssistiveListener()
{
    if (bus_.isConnected())
        QDBusConnection::disconnectFromBus(bus_.name());
}

// Each pass sets a fresh name, "sonda 1", "sonda 2" and so on, so that there is a change to
// report, and waits 250 ms for an event, for about 20 seconds in all. program_ is filled here
// alone; until then objectOf() gives an empty sender.
bool AssistiveListener::hearThisProgram()
{
    QWidget probe;
    int poke = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        probe.setAccessibleName(u"sonda %1"_qs.arg(++poke));
        const QString path = objectOf(&probe).path;
        const auto named = [&](const Event& e) {
            return e.path == path && e.is(u"PropertyChange"_qs, u"accessible-name"_qs);
        };
        // Searching from 0 also accepts the late answer to an earlier pass.
        if (waitFor(named, 0, 250)) {
            program_ = events_.back().sender;
            return true;
        }
    }
    return false;
}

// An event signal opens with its detail, two numbers and a value. A shorter one, or a cache
// signal, keeps the defaults there but is still recorded with its strings, so leaks() can search
// it.
void AssistiveListener::received(const QDBusMessage& message)
{
    Event e;
    e.interface = message.interface();
    e.member = message.member();
    e.sender = message.service();
    e.path = message.path();
    const QVariantList args = message.arguments();
    if (e.interface.startsWith(u"org.a11y.atspi.Event."_qs) && args.size() >= 4) {
        e.detail = args.at(0).toString();
        e.detail1 = args.at(1).toInt();
        e.detail2 = args.at(2).toInt();
        e.data = unwrapped(args.at(3));
    }
    for (const QVariant& a : args)
        e.texts << stringsIn(a);
    events_.push_back(e);
}

bool AssistiveListener::waitFor(const std::function<bool(const Event&)>& matches, std::size_t from, int timeoutMs)
{
    // Kept between polls, so an event is judged once though the condition runs many times. An
    // index also stays good when push_back moves the vector's storage, which an iterator would
    // not.
    std::size_t seen = from;
    return QTest::qWaitFor(
        [&] {
            for (; seen < events_.size(); ++seen)
                if (matches(events_[seen]))
                    return true;
            return false;
        },
        timeoutMs);
}

bool AssistiveListener::waitForFocus(const QString& path, std::size_t from)
{
    return waitFor(
        [&](const Event& e) { return e.path == path && e.is(u"StateChanged"_qs, u"focused"_qs) && e.detail1 == 1; },
        from);
}

// Looks back from the newest event and lets the latest gain of focus decide: after A and then B
// gained it, B passes at once and A goes on waiting, up to 10 seconds. Losses, with detail1 at 0,
// are passed over.
bool AssistiveListener::waitForFocusHeld(const QString& path)
{
    return QTest::qWaitFor(
        [&] {
            for (auto e = events_.rbegin(); e != events_.rend(); ++e)
                if (e->is(u"StateChanged"_qs, u"focused"_qs) && e->detail1 == 1)
                    return e->path == path;
            return false;
        },
        10000);
}

bool AssistiveListener::waitForCaret(const QString& path, int position, std::size_t from)
{
    return waitFor(
        [&](const Event& e) { return e.path == path && e.member == u"TextCaretMoved" && e.detail1 == position; }, from);
}

std::vector<AssistiveListener::Event> AssistiveListener::eventsOf(const QString& path) const
{
    std::vector<Event> out;
    for (const Event& e : events_)
        if (e.path == path)
            out.push_back(e);
    return out;
}

AssistiveListener::Event AssistiveListener::objectOf(QObject* object) const
{
    // The toolkit's bridge names each object on the bus by its accessible interface's id.
    Event e;
    e.sender = program_;
    const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object));
    e.path = u"/org/a11y/atspi/accessible/%1"_qs.arg(id);
    return e;
}

QDBusMessage AssistiveListener::call(const Event& about, const QString& interface, const QString& method,
                                     const QVariantList& arguments) const
{
    QDBusMessage m = QDBusMessage::createMethodCall(about.sender, about.path, interface, method);
    m.setArguments(arguments);
    // The program is this very process: its answer needs the events processed meanwhile.
    return bus_.call(m, QDBus::BlockWithGui);
}

// An error or an empty reply gives an invalid QVariant, which readText() turns into an empty
// string. Get answers with a variant, hence the unwrapping.
QVariant AssistiveListener::accessibleProperty(const Event& about, const QString& property) const
{
    const QDBusMessage reply =
        call(about, u"org.freedesktop.DBus.Properties"_qs, u"Get"_qs, {u"org.a11y.atspi.Accessible"_qs, property});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QVariant();
    return unwrapped(reply.arguments().first());
}

// Refused calls add nothing. Offsets run to length itself, to include the place after the last
// character. Each offset takes 27 calls: one for the character, 7 boundaries by 3 methods, and 5
// granularities. A length of 4 thus means 5 offsets and 135 calls, besides GetText and the two
// properties.
QStringList AssistiveListener::readText(const Event& field, int length) const
{
    QStringList got;
    const QString text = u"org.a11y.atspi.Text"_qs;
    auto answer = [&](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ReplyMessage)
            for (const QVariant& a : reply.arguments())
                got << stringsIn(a);
    };
    answer(call(field, text, u"GetText"_qs, {0, -1}));
    for (int i = 0; i <= length; ++i) {
        const QDBusMessage c = call(field, text, u"GetCharacterAtOffset"_qs, {i});
        // The character comes as a number, which stringsIn() would drop, so it is made into a
        // string here.
        if (c.type() == QDBusMessage::ReplyMessage && !c.arguments().isEmpty() && c.arguments().first().toInt() > 0)
            got << QString(QChar(c.arguments().first().toInt()));
        for (uint boundary = 0; boundary <= 6; ++boundary)
            for (const char* how : {"GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"})
                answer(call(field, text, QLatin1String(how), {i, boundary}));
        for (uint granularity = 0; granularity <= 4; ++granularity)
            answer(call(field, text, u"GetStringAtOffset"_qs, {i, granularity}));
    }
    for (const char* property : {"Name", "Description"})
        got << accessibleProperty(field, QLatin1String(property)).toString();
    return got;
}

QStringList AssistiveListener::leaks(const QString& fieldPath, QChar mask, const QStringList& secrets) const
{
    QStringList found;
    for (const Event& e : events_) {
        const QString what = e.member + u' ' + e.detail;
        for (const QString& secret : secrets)
            for (const QString& s : e.texts)
                if (s.contains(secret))
                    found << u"%1 carries \"%2\""_qs.arg(what, s);
        if (e.path != fieldPath)
            continue;
        // A text that is all mask has as many masks as characters: with the mask *, "***" passes
        // at 3 of 3, "**1" fails at 2 of 3, and an empty text passes at 0 of 0.
        if (e.member == u"TextChanged") {
            const QString t = e.data.toString();
            if (t.count(mask) != t.size())
                found << u"%1 at %2 carries \"%3\""_qs.arg(what).arg(e.detail1).arg(t);
        }
        // The detail is a word such as "insert", whose letters could occur in a secret by chance,
        // so one copy of it is left out. A second copy, carried as data, would still be searched.
        QStringList carried = e.texts;
        carried.removeOne(e.detail);
        for (const QString& s : carried)
            for (const QString& secret : secrets)
                if (holdsAny(s, secret))
                    found << u"%1 carries \"%2\""_qs.arg(what, s);
    }
    // A whole secret in an event of the field is caught by both searches, with the same wording.
    found.removeDuplicates();
    return found;
}

} // namespace desktop
