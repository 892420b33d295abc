/*
 * Turns a form's JSON text into a tree of ObjectDescription values, checking names, kinds, keys
 * and property types on the way. The file and embedded loaders only obtain the bytes and a path
 * for messages, then hand both to parseFormDescription, which runs one Reader over the document.
 * The Reader recurses from the form through its controls and carries the names met so far, so the
 * naming rules hold across the whole form and not per container. The first problem throws
 * DescriptionError, and no partial tree is returned. Replacement texts, shared by the whole
 * process, are consulted before the embedded resource.
 */
#include "form_description.h"

#include "property_schema.h"
#include "units.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>
#include <QSet>
#include <cmath>

namespace rt {

QString ObjectDescription::elementName(const QString& name, std::optional<short> index)
{
    if (!index)
        return name;
    // Made for every element loaded at run time: one allocation, and the digits written here
    // rather than through the locale's number formatting.
    QString out;
    // Room for the two brackets and the longest index, "-32768": six characters.
    out.reserve(name.size() + 8);
    out.append(name).append(u'(');
    // Widened to int so that negating -32768 gives 32768, which a short cannot hold.
    int n = *index;
    if (n < 0) {
        out.append(u'-');
        n = -n;
    }
    // Digits come out lowest first and are appended backwards: 120 is stored as 0, 2, 1. The do
    // loop runs at least once, so index 0 still gives "(0)".
    char16_t digits[6];
    int count = 0;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + n % 10);
        n /= 10;
    } while (n);
    while (count)
        out.append(QChar(digits[--count]));
    out.append(u')');
    return out;
}

// what() reads like "a.json: Box1.Font.Size: expected a size in points", with "?" for an unknown
// object, while message keeps the last part alone. The texts go to one arg call together, so a
// "%1" inside a name is not taken for a placeholder.
DescriptionError::DescriptionError(const QString& file, const QString& object, const QString& property,
                                   const QString& msg)
    : std::runtime_error(QStringLiteral("%1: %2%3: %4")
                             .arg(file, object.isEmpty() ? QStringLiteral("?") : object,
                                  property.isEmpty() ? QString() : QStringLiteral(".") + property, msg)
                             .toStdString()),
      message(msg)
{
}

namespace {

struct Reader
{
    QString file;
    QHash<QString, QString> kindOfName; // name -> kind, to check arrays
    QSet<QString> seen;                 // name or name(index)

    [[noreturn]] void fail(const QString& object, const QString& property, const QString& message) const
    {
        throw DescriptionError(file, object, property, message);
    }

    static bool isWhole(const QJsonValue& v)
    {
        // Checked for range first: converting a huge double to an integer is undefined.
        return v.isDouble() && std::abs(v.toDouble()) < 9007199254740992.0 &&
               v.toDouble() == static_cast<double>(static_cast<long long>(v.toDouble()));
    }

    // Nothing is converted between JSON types: the text "5" is refused where an Integer is
    // expected. The type held by the returned QVariant follows the property type.
    QVariant readValue(const QString& object, const QString& property, PropertyType type, const QJsonValue& v) const
    {
        switch (type) {
        case PropertyType::Integer:
            // The bound is the same on both sides, so the cast to int is in range; -2147483648 is
            // refused with the rest.
            if (!isWhole(v) || std::abs(v.toDouble()) > 2147483647.0)
                fail(object, property, QStringLiteral("expected a whole number"));
            return QVariant(static_cast<int>(v.toDouble()));
        case PropertyType::Number:
            if (!v.isDouble())
                fail(object, property, QStringLiteral("expected a number"));
            return QVariant(v.toDouble());
        case PropertyType::Truth:
            if (!v.isBool())
                fail(object, property, QStringLiteral("expected true or false"));
            return QVariant(v.toBool());
        case PropertyType::Text:
            if (!v.isString())
                fail(object, property, QStringLiteral("expected a text"));
            // Parsed only to reject a bad shortcut while the object and property can still be
            // named; the text itself is what gets stored.
            if (property == QLatin1String("Shortcut")) {
                QKeySequence shortcut;
                if (!shortcutFromText(v.toString(), shortcut))
                    fail(object, property, QStringLiteral("expected a shortcut such as \"Ctrl+E\""));
            }
            return QVariant(v.toString());
        case PropertyType::Colour: {
            // "&H", one to eight hex digits, an optional closing "&" (read by hand: a pattern
            // here would load the regular expression engine at every start)
            const QString text = v.isString() ? v.toString() : QString();
            // t and digits only view the characters, so text has to outlive them both.
            QStringView t = text;
            if (t.endsWith(u'&'))
                t.chop(1);
            // Measured after the closing "&" is gone: "&H" plus one to eight digits is 3 to 10
            // characters. "&H00800000&" leaves eight digits and yields 8388608, held as an
            // unsigned int.
            bool ok = t.startsWith(u"&H") && t.size() >= 3 && t.size() <= 10;
            const QStringView digits = ok ? t.mid(2) : QStringView();
            for (QChar c : digits)
                ok = ok && ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'));
            if (!ok)
                fail(object, property, QStringLiteral("expected a colour value such as \"&H00800000&\""));
            return QVariant(digits.toUInt(nullptr, 16));
        }
        case PropertyType::Font: {
            if (!v.isObject())
                fail(object, property, QStringLiteral("expected a font object"));
            const QJsonObject o = v.toObject();
            // Keys left out keep the defaults of FontSpec, so an empty font object is accepted.
            FontSpec f;
            for (auto it = o.begin(); it != o.end(); ++it) {
                const QString key = it.key();
                const QString where = property + QStringLiteral(".") + key;
                if (key == QLatin1String("Name")) {
                    if (!it->isString() || it->toString().isEmpty())
                        fail(object, where, QStringLiteral("expected a face name"));
                    f.name = it->toString();
                } else if (key == QLatin1String("Size")) {
                    if (!it->isDouble() || it->toDouble() <= 0 || it->toDouble() > 2048)
                        fail(object, where, QStringLiteral("expected a size in points"));
                    f.size = it->toDouble();
                } else if (key == QLatin1String("Bold") || key == QLatin1String("Italic") ||
                           key == QLatin1String("Underline") || key == QLatin1String("Strikethrough")) {
                    // One check serves four keys. The selection below falls through to strikeout,
                    // which is right only because the enclosing test has let no other key in.
                    if (!it->isBool())
                        fail(object, where, QStringLiteral("expected true or false"));
                    (key == QLatin1String("Bold")        ? f.bold
                     : key == QLatin1String("Italic")    ? f.italic
                     : key == QLatin1String("Underline") ? f.underline
                                                         : f.strikeout) = it->toBool();
                } else {
                    fail(object, where, QStringLiteral("unknown font property"));
                }
            }
            return QVariant::fromValue(f);
        }
        case PropertyType::TextList: {
            if (!v.isArray())
                fail(object, property, QStringLiteral("expected a list of texts"));
            QStringList items;
            for (const QJsonValue& item : v.toArray()) {
                if (!item.isString())
                    fail(object, property, QStringLiteral("expected a list of texts"));
                items << item.toString();
            }
            return QVariant(items);
        }
        }
        fail(object, property, QStringLiteral("unsupported property type"));
    }

    // Reads one object and, depth first, everything inside it. The name comes first so that later
    // errors can say which object they concern.
    ObjectDescription readObject(const QJsonValue& value, const QString& parentKind, bool top)
    {
        if (!value.isObject())
            fail(QString(), QString(), QStringLiteral("expected an object"));
        const QJsonObject o = value.toObject();
        ObjectDescription d;
        d.name = o.value(QStringLiteral("name")).toString();
        // A missing name and one that is not a text both read as empty and end here.
        if (d.name.isEmpty())
            fail(QString(), QStringLiteral("name"), QStringLiteral("every object needs a name"));
        d.kind = o.value(QStringLiteral("kind")).toString();
        if (!isKnownKind(d.kind))
            fail(d.name, QStringLiteral("kind"), QStringLiteral("unknown kind \"%1\"").arg(d.kind));
        // Comparing the two truths catches both mistakes at once: a root that is no form, and a
        // form below the root.
        if (top != (d.kind == QLatin1String("Form") || d.kind == QLatin1String("MDIForm")))
            fail(d.name, QStringLiteral("kind"),
                 top ? QStringLiteral("a description starts with its form")
                     : QStringLiteral("a form cannot sit inside another object"));
        if (parentKind == QLatin1String("Menu") && d.kind != QLatin1String("Menu"))
            fail(d.name, QStringLiteral("kind"), QStringLiteral("only menu items can sit inside a menu"));

        for (auto it = o.begin(); it != o.end(); ++it) {
            static const QSet<QString> keys{"kind", "name", "index", "properties", "controls"};
            if (!keys.contains(it.key()))
                fail(d.name, it.key(), QStringLiteral("unknown key"));
        }
        if (o.contains(QStringLiteral("index"))) {
            const QJsonValue iv = o.value(QStringLiteral("index"));
            // 32767 is the largest short, so the cast below loses nothing.
            if (!isWhole(iv) || iv.toDouble() < 0 || iv.toDouble() > 32767)
                fail(d.name, QStringLiteral("index"), QStringLiteral("expected an index from 0 to 32767"));
            d.index = static_cast<short>(iv.toDouble());
        }
        const QString display = d.displayName();
        if (seen.contains(display))
            fail(display, QString(), QStringLiteral("the name is used twice"));
        if (kindOfName.contains(d.name)) {
            // With Cmd(0) read, Cmd(1) of the same kind passes. A plain Cmd after it fails for
            // want of an index, and Cmd(0) after a plain Cmd fails because the bare name is
            // already in seen.
            if (!d.index || kindOfName.value(d.name) != d.kind || seen.contains(d.name))
                fail(display, QString(),
                     QStringLiteral("a name shared by several objects needs an index and one kind"));
        }
        // Recorded before the children are read, so a child that reuses the name of an enclosing
        // object is caught.
        seen.insert(display);
        kindOfName.insert(d.name, d.kind);

        const QJsonValue props = o.value(QStringLiteral("properties"));
        // An absent key gives an empty object and no properties; an explicit null is not undefined
        // and is refused.
        if (!props.isUndefined() && !props.isObject())
            fail(display, QStringLiteral("properties"), QStringLiteral("expected an object"));
        const QJsonObject po = props.toObject();
        for (auto it = po.begin(); it != po.end(); ++it) {
            PropertyType type;
            // type has no value until propertyType succeeds; fail() does not return, so it is
            // never read unset.
            if (!propertyType(d.kind, it.key(), type))
                fail(display, it.key(), QStringLiteral("a %1 has no such property").arg(d.kind));
            d.properties.insert(it.key(), readValue(display, it.key(), type, *it));
        }

        const QJsonValue controls = o.value(QStringLiteral("controls"));
        if (!controls.isUndefined()) {
            if (!controls.isArray())
                fail(display, QStringLiteral("controls"), QStringLiteral("expected a list"));
            // An empty list is let through for any kind; only actual children need a container.
            if (!isContainerKind(d.kind) && !controls.toArray().isEmpty())
                fail(display, QStringLiteral("controls"), QStringLiteral("a %1 holds no objects").arg(d.kind));
            for (const QJsonValue& child : controls.toArray())
                d.children.push_back(readObject(child, d.kind, false));
        }
        return d;
    }
};

} // namespace

ObjectDescription parseFormDescription(const QByteArray& json, const QString& fileName)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw DescriptionError(
            fileName, QString(), QString(),
            QStringLiteral("not valid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    Reader reader{fileName, {}, {}};
    // A root that is an array becomes an empty object here, so it is reported as lacking a name.
    return reader.readObject(doc.object(), QString(), true);
}

ObjectDescription loadFormDescription(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DescriptionError(path, QString(), QString(), QStringLiteral("cannot be read"));
    return parseFormDescription(f.readAll(), path);
}

namespace {
QHash<QString, QByteArray>& replacedDescriptions()
{
    static QHash<QString, QByteArray> replaced;
    return replaced;
}
} // namespace

ObjectDescription embeddedFormDescription(const QString& name)
{
    const QString path = QStringLiteral(":/forms/%1.json").arg(name);
    // Keyed by the bare form name, but errors in a replacement still show the resource path.
    const auto replaced = replacedDescriptions().constFind(name);
    if (replaced != replacedDescriptions().constEnd())
        return parseFormDescription(*replaced, path);
    // Read where it is embedded, without a file's reading and buffering.
    const QResource resource(path);
    if (!resource.isValid())
        throw DescriptionError(path, QString(), QString(), QStringLiteral("cannot be read"));
    return parseFormDescription(resource.uncompressedData(), path);
}

// Empty text withdraws the replacement, and the embedded form is used again. The text is not
// parsed here: its errors surface at the next embeddedFormDescription call, and descriptions
// already returned do not change.
void replaceEmbeddedDescription(const QString& name, const QByteArray& json)
{
    if (json.isEmpty())
        replacedDescriptions().remove(name);
    else
        replacedDescriptions().insert(name, json);
}

} // namespace rt
