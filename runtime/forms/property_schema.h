#pragma once

#include <QString>
#include <QStringList>

namespace rt {

enum class PropertyType {
    Integer,  // a whole number (twips, enumerations, indexes)
    Number,   // any number
    Truth,    // true / false
    Text,     // a string
    Colour,   // "&H00BBGGRR&"
    Font,     // { "Name": ..., "Size": ..., "Bold": ... }
    TextList, // [ "first", "second", ... ] (the entries of a list)
};

// The properties a control kind accepts in a description, with their types.
bool isKnownKind(const QString& kind);
// Returns false if the kind has no such property; sets type otherwise.
bool propertyType(const QString& kind, const QString& property, PropertyType& type);
QStringList knownKinds();
// Kinds that may hold other objects in a description.
bool isContainerKind(const QString& kind);

} // namespace rt
