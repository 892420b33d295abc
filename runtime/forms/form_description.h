#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>
#include <stdexcept>

namespace rt {

// A font as the descriptions give it: a face name and a size in points.
struct FontSpec
{
    QString name = QStringLiteral("Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

// One object of a form description: its kind, name, optional array index, property values
// (already checked against the kind's schema) and the objects inside it.
struct ObjectDescription
{
    QString kind;
    QString name;
    std::optional<short> index;
    QVariantMap properties; // ints, bools, QStrings, colour values as uint, FontSpec for "Font"
    QVector<ObjectDescription> children;

    QString displayName() const { return elementName(name, index); }
    // "txt_buffer(2)" for an element of an array, the bare name otherwise.
    static QString elementName(const QString& name, std::optional<short> index);
    bool has(const QString& property) const { return properties.contains(property); }
};

// A description that cannot be read; says which file, object and property.
class DescriptionError : public std::runtime_error
{
public:
    DescriptionError(const QString& file, const QString& object, const QString& property, const QString& message);
    QString message;
};

// Reads and checks one form description (a JSON document). Throws DescriptionError.
ObjectDescription parseFormDescription(const QByteArray& json, const QString& fileName);
ObjectDescription loadFormDescription(const QString& path);
// The description a program embeds as ":/forms/<name>.json", or the one a test put in its place.
ObjectDescription embeddedFormDescription(const QString& name);
// Tests: forms of that name are built from this JSON instead (an empty text restores the embedded one).
void replaceEmbeddedDescription(const QString& name, const QByteArray& json);

} // namespace rt

Q_DECLARE_METATYPE(rt::FontSpec)
