#pragma once

#include "value.h"

#include <QString>

namespace rt {

// Text as a person types it in the regional settings: blanks around, a leading sign,
// thousands separators in groups of three, the decimal separator, an optional exponent.
// Anything else raises type mismatch (13); results beyond the type raise overflow (6).
double toDouble(const QString& text);
float toSingle(const QString& text);
float toSingle(double number);
qint16 toInteger(const QString& text); // fractions round half to even
qint16 toInteger(double number);
qint32 toLong(const QString& text);
qint32 toLong(double number);

// Day, month and year in the regional order separated by "/", "-" or ".", two- or four-digit
// years, an optional time of day; a time alone; or a plain number counted as days.
// Overflow (6) outside the years 100 to 9999.
double toDate(const QString& text);
double toDate(double number); // range check only

// Non-throwing forms used where an unreadable text is not an error.
bool tryToDouble(QStringView text, double& result);
bool tryToDate(QStringView text, double& result); // false also for dates out of range

// Numbers with no blank and the regional decimal separator; dates as the short date plus the
// long time unless midnight, the time alone when the date part is 0; truth values in words.
QString toText(const Value& v);
QString toText(double number);
QString toSignedText(double number); // a blank before a non-negative number
QString dateToText(double serial);   // overflow (6) outside the date range

} // namespace rt
