#include "assistive_listener.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QTest>

namespace desktop {

namespace {
const QString registryService = u"org.a11y.atspi.Registry"_qs;
const QString registryPath = u"/org/a11y/atspi/registry"_qs;
const QString registryInterface = u"org.a11y.atspi.Registry"_qs;

void collect(const QVariant& value, QStringList& out);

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
    else if (value.metaType() == QMetaType::fromType<QVariantMap>())
        for (auto it = value.toMap().cbegin(); it != value.toMap().cend(); ++it) {
            out << it.key();
            collect(it.value(), out);
        }
}

QVariant unwrapped(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}
} // namespace

QStringList stringsIn(const QVariant& value)
{
    QStringList out;
    collect(value, out);
    return out;
}

AssistiveListener::AssistiveListener(const QStringList& eventsWanted) : bus_(u"none"_qs)
{
    // The accessibility bus is a bus of its own, whose address the session bus hands out.
    QDBusMessage ask = QDBusMessage::createMethodCall(u"org.a11y.Bus"_qs, u"/org/a11y/bus"_qs, u"org.a11y.Bus"_qs,
                                                      u"GetAddress"_qs);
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
    for (const char* family : {"Object", "Focus", "Window", "Document", "Keyboard"})
        bus_.connect(QString(), QString(), u"org.a11y.atspi.Event."_qs + QLatin1String(family), QString(), this,
                     SLOT(received(QDBusMessage)));
    bus_.connect(QString(), QString(), u"org.a11y.atspi.Cache"_qs, QString(), this, SLOT(received(QDBusMessage)));
    for (const QString& e : eventsWanted) {
        QDBusMessage reg = QDBusMessage::createMethodCall(registryService, registryPath, registryInterface,
                                                          u"RegisterEvent"_qs);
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

bool AssistiveListener::waitFor(const std::function<bool(const Event&)>& matches, int timeoutMs)
{
    std::size_t seen = 0;
    return QTest::qWaitFor(
        [&] {
            for (; seen < events_.size(); ++seen)
                if (matches(events_[seen]))
                    return true;
            return false;
        },
        timeoutMs);
}

bool AssistiveListener::waitUntilHeard(const std::function<void()>& poke,
                                       const std::function<bool(const Event&)>& heard, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        poke();
        if (waitFor(heard, 250))
            return true;
    }
    return false;
}

std::vector<AssistiveListener::Event> AssistiveListener::eventsOf(const QString& path) const
{
    std::vector<Event> out;
    for (const Event& e : events_)
        if (e.path == path)
            out.push_back(e);
    return out;
}

QDBusMessage AssistiveListener::call(const Event& about, const QString& interface, const QString& method,
                                     const QVariantList& arguments) const
{
    QDBusMessage m = QDBusMessage::createMethodCall(about.sender, about.path, interface, method);
    m.setArguments(arguments);
    // The program may be this very process: its answer needs the events processed meanwhile.
    return bus_.call(m, QDBus::BlockWithGui);
}

QVariant AssistiveListener::accessibleProperty(const Event& about, const QString& property) const
{
    const QDBusMessage reply = call(about, u"org.freedesktop.DBus.Properties"_qs, u"Get"_qs,
                                    {u"org.a11y.atspi.Accessible"_qs, property});
    return reply.arguments().isEmpty() ? QVariant() : unwrapped(reply.arguments().first());
}

} // namespace desktop
