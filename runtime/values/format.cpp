// format(): the section of a custom format that a value takes, the named formats, and the date or
// number writer that shows it.
#include "format.h"

#include "conversions.h"
#include "dates.h"
#include "error.h"
#include "format_writers.h"
#include "regional_settings.h"

namespace rt {
namespace {

// Splits at ";" outside quotes and escapes; at most four sections.
int splitSections(QStringView f, QStringView* sections)
{
    // The sections are views into f, valid while its text lives. The array must hold four; at
    // least one is filled, even for an empty format.
    int count = 0;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f[i];
        if (quoted) {
            if (c == u'"')
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'\\') {
            // Steps over the escaped character, so "\;" does not split.
            ++i;
        } else if (c == u';' && count < 3) {
            // After three splits a further ";" stays in the fourth section as ordinary text.
            sections[count++] = f.sliced(start, i - start);
            start = i + 1;
        }
    }
    // The rest is a section even when empty: "0;" gives two, the second of them empty.
    sections[count++] = f.sliced(start);
    return count;
}

enum class SectionKind { Number, Date, Literal };

// A digit placeholder settles the matter at once, while a date letter is just remembered, because
// a later "0" or "#" outweighs it: "d 0" is a number section, "d" alone a date.
SectionKind classify(QStringView s)
{
    bool date = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c == u'"') {
            const qsizetype end = s.indexOf(u'"', i + 1);
            // After an unclosed quote the rest is literal text, so what was seen before it
            // decides.
            if (end < 0)
                break;
            i = end;
            continue;
        }
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'0' || c == u'#')
            return SectionKind::Number;
        switch (lower(c)) {
        case u'd':
        case u'm':
        case u'y':
        case u'h':
        case u'n':
        case u's':
        case u'w':
        case u'q':
        case u'c': date = true; break;
        case u'a':
            // A lone "a" is ordinary text; it takes a complete marker to make a date section.
            if (startsWithIgnoringCase(s, i, u"am/pm") || startsWithIgnoringCase(s, i, u"a/p") ||
                startsWithIgnoringCase(s, i, u"ampm"))
                date = true;
            break;
        case u't':
            if (startsWithIgnoringCase(s, i, u"ttttt"))
                date = true;
            break;
        default: break;
        }
    }
    return date ? SectionKind::Date : SectionKind::Literal;
}

// ASCII-only case-insensitive equality; every named format is plain ASCII.
bool equalsAsciiCI(QStringView a, QLatin1StringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t c = a[i].unicode();
        // Lowers one side only, so the names in the table must be written in lower case.
        if (c > 127 || lower(c) != char16_t(b[i].toLatin1()))
            return false;
    }
    return true;
}

Named namedFormat(QStringView f)
{
    static const struct
    {
        QLatin1StringView name;
        Named kind;
    } table[] = {
        {QLatin1StringView("general number"), Named::GeneralNumber},
        {QLatin1StringView("currency"), Named::Currency},
        {QLatin1StringView("fixed"), Named::Fixed},
        {QLatin1StringView("standard"), Named::Standard},
        {QLatin1StringView("percent"), Named::Percent},
        {QLatin1StringView("scientific"), Named::Scientific},
        {QLatin1StringView("general date"), Named::GeneralDate},
        {QLatin1StringView("long date"), Named::LongDate},
        {QLatin1StringView("medium date"), Named::MediumDate},
        {QLatin1StringView("short date"), Named::ShortDate},
        {QLatin1StringView("long time"), Named::LongTime},
        {QLatin1StringView("medium time"), Named::MediumTime},
        {QLatin1StringView("short time"), Named::ShortTime},
    };
    // The lengths of the shortest name, "fixed", and the longest, "general number". A new name
    // outside them needs these bounds moved.
    if (f.size() < 5 || f.size() > 14)
        return Named::None;
    for (const auto& e : table)
        if (equalsAsciiCI(f, e.name))
            return e.kind;
    return Named::None;
}

// Relies on the order of Named: the date and time names must follow the numeric ones, starting
// with GeneralDate.
bool isDateNamed(Named n) { return n >= Named::GeneralDate; }

// The default serves LongTime. GeneralDate must not come here: format() writes it with the "c"
// pattern instead.
const QString& namedDatePattern(Named n)
{
    const RegionalSettings& rs = RegionalSettings::current();
    switch (n) {
    case Named::LongDate: return rs.longDateFormat;
    case Named::MediumDate: return rs.mediumDateFormat;
    case Named::ShortDate: return rs.shortDateFormat;
    case Named::MediumTime: return rs.mediumTimeFormat;
    case Named::ShortTime: return rs.shortTimeFormat;
    default: return rs.longTimeFormat;
    }
}

// Date parts of a value about to be shown as a date; a text that is out of range comes back as it was.
bool dateParts(double serial, bool fromText, DateParts& p)
{
    // A value out of range raises overflow if it came as a number or date; for a text the false
    // tells format() to return it unchanged.
    if (splitDate(serial, p))
        return true;
    if (fromText)
        return false;
    throw RuntimeError::overflow();
}

} // namespace

// First the value becomes a number x, with a note of whether it is a date; then an empty format, a
// named format and a custom format are tried in that order.
QString format(const Value& v, const QString& formatText)
{
    double x = 0;
    bool isDate = false;
    const bool fromText = v.kind() == Value::Kind::Text;
    switch (v.kind()) {
    case Value::Kind::Empty: {
        // Only a fourth section says what an empty value shows.
        QStringView sections[4];
        // This comes before the named formats are looked up, so an empty value shows nothing with
        // those too.
        if (splitSections(formatText, sections) < 4)
            return QString();
        Output out;
        formatNumberSection(0, false, sections[3], out);
        return out.take();
    }
    case Value::Kind::Number:
    case Value::Kind::Boolean: x = v.rawNumber(); break;
    case Value::Kind::Date:
        x = v.rawNumber();
        isDate = true;
        break;
    case Value::Kind::Text:
        // The number reading goes first, so a text that reads both ways counts as a number.
        if (tryToDouble(v.rawText(), x))
            break;
        if (tryToDate(v.rawText(), x)) {
            isDate = true;
            break;
        }
        return v.rawText(); // unreadable: shown as typed
    }

    Output out;
    DateParts p;
    if (formatText.isEmpty()) {
        // Without a format a text comes back as typed, even when it was readable as a number or
        // date.
        if (fromText)
            return v.rawText();
        // A truth value needs the Value overload to come out in words; x would print as a number.
        if (!isDate)
            return v.kind() == Value::Kind::Boolean ? toText(v) : toText(x);
        if (!dateParts(x, fromText, p))
            return v.rawText();
        formatDateWith(p, u"c", out);
        return out.take();
    }

    const Named named = namedFormat(formatText);
    if (named != Named::None) {
        // This also applies to dates, which then show their serial.
        if (named == Named::GeneralNumber)
            return toText(x);
        if (isDateNamed(named)) {
            if (!dateParts(x, fromText, p))
                return v.rawText();
            formatDateWith(p, named == Named::GeneralDate ? QStringView(u"c") : QStringView(namedDatePattern(named)),
                           out);
        } else {
            formatNamedNumber(named, x, out);
        }
        return out.take();
    }

    QStringView sections[4];
    const int count = splitSections(formatText, sections);
    QStringView section = sections[0];
    // With a single section a negative number is written by that section, with a sign added in
    // front.
    bool addSign = x < 0;
    double shown = x;
    // The negative section brings its own marking: -2.5 with "0.00;(0.00)" passes 2.5 without a
    // sign. If that section is empty, the first one is used with the sign.
    if (x < 0 && count > 1 && !sections[1].isEmpty()) {
        section = sections[1];
        addSign = false;
        shown = -x;
    } else if (x == 0 && count > 2 && !sections[2].isEmpty()) {
        section = sections[2];
    }
    switch (classify(section)) {
    case SectionKind::Date:
        // Takes x and not shown: a date before day 0 has a negative serial, and dropping its sign
        // would give another day.
        if (!dateParts(x, fromText, p))
            return v.rawText();
        formatDateWith(p, section, out);
        break;
    case SectionKind::Number:
    // A section without placeholders goes to the number writer too, which receives its literal
    // text.
    case SectionKind::Literal: formatNumberSection(shown, addSign, section, out); break;
    }
    return out.take();
}

} // namespace rt
