#include "format.h"

#include "conversions.h"
#include "dates.h"
#include "error.h"
#include "regional_settings.h"

#include <QVarLengthArray>
#include <charconv>
#include <cmath>

namespace rt {
namespace {

// ---------------------------------------------------------------- decimal digits

// A non-negative value as 0.d1d2...dn x 10^point, at most 15 significant digits, no trailing
// zeros; n == 0 is zero. Working on the digits the user sees makes 2,675 round to 2,68.
struct Decimal
{
    char d[24];
    int n = 0;
    int point = 0;
};

void toDecimal(double x, Decimal& dec)
{
    dec.n = 0;
    dec.point = 0;
    if (x == 0 || !std::isfinite(x))
        return;
    char buf[40];
    // The shortest form is fast and, when it has at most 15 digits, equals the 15-digit rounding
    // (any 15-digit decimal survives the trip through a double).
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    int mantissaDigits = 0;
    for (const char* q = buf; q < r.ptr && *q != 'e'; ++q)
        mantissaDigits += *q != '.';
    if (mantissaDigits > 15)
        r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    // "d.dddde+XX"
    const char* p = buf;
    dec.d[dec.n++] = *p++;
    if (*p == '.')
        ++p;
    while (p < r.ptr && *p != 'e')
        dec.d[dec.n++] = *p++;
    int e = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, e);
    dec.point = e + 1;
    while (dec.n > 0 && dec.d[dec.n - 1] == '0')
        --dec.n;
}

// Keeps `keep` leading digits, rounding half away from zero.
void roundAt(Decimal& dec, int keep)
{
    if (keep >= dec.n)
        return;
    if (keep < 0) {
        dec.n = 0;
        return;
    }
    const bool up = dec.d[keep] >= '5';
    dec.n = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && dec.d[i] == '9')
            --i;
        if (i < 0) {
            dec.d[0] = '1';
            dec.n = 1;
            ++dec.point;
        } else {
            ++dec.d[i];
            dec.n = i + 1;
        }
    }
    while (dec.n > 0 && dec.d[dec.n - 1] == '0')
        --dec.n;
}

inline char digitAt(const Decimal& dec, int index) { return index >= 0 && index < dec.n ? dec.d[index] : '0'; }

// ---------------------------------------------------------------- output buffer

// Collects the result on the stack; one QString allocation at the end.
class Output
{
public:
    void put(QChar c) { put(c.unicode()); }
    void put(char16_t c)
    {
        if (Q_LIKELY(!whole_ && n_ < kLocal)) {
            local_[n_++] = c;
            return;
        }
        putSlow(c);
    }
    void put(QStringView s)
    {
        for (QChar c : s)
            put(c);
    }
    // A result that is one regional name alone ("dddd", "mmmm") is handed back shared.
    void putWhole(const QString& s)
    {
        if (n_ == 0 && !whole_) {
            whole_ = &s;
            return;
        }
        put(QStringView(s));
    }
    void putAscii(const char* s, int len)
    {
        for (int i = 0; i < len; ++i)
            put(char16_t(s[i]));
    }
    void putNumber(int v, int minDigits)
    {
        char buf[16];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        for (int k = int(r.ptr - buf); k < minDigits; ++k)
            put(u'0');
        putAscii(buf, int(r.ptr - buf));
    }
    QString take()
    {
        if (whole_)
            return *whole_;
        if (spilled_)
            return heap_;
        return QString(reinterpret_cast<const QChar*>(local_), n_);
    }

private:
    static constexpr int kLocal = 120;
    Q_NEVER_INLINE void putSlow(char16_t c)
    {
        if (whole_) {
            const QString* w = whole_;
            whole_ = nullptr;
            for (QChar ch : *w)
                put(ch.unicode());
        }
        if (n_ == kLocal)
            spill();
        if (n_ < kLocal)
            local_[n_++] = c;
        else
            heap_.append(QChar(c));
    }
    void spill()
    {
        if (spilled_)
            return;
        heap_.reserve(2 * kLocal);
        heap_.append(reinterpret_cast<const QChar*>(local_), n_);
        spilled_ = true;
        n_ = kLocal + 1;
    }
    char16_t local_[kLocal];
    int n_ = 0;
    bool spilled_ = false;
    const QString* whole_ = nullptr;
    QString heap_;
};

// ---------------------------------------------------------------- format sections

// Splits at ";" outside quotes and escapes; at most four sections.
int splitSections(QStringView f, QStringView* sections)
{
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
            ++i;
        } else if (c == u';' && count < 3) {
            sections[count++] = f.sliced(start, i - start);
            start = i + 1;
        }
    }
    sections[count++] = f.sliced(start);
    return count;
}

enum class SectionKind { Number, Date, Literal };

inline char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

bool startsWithIgnoringCase(QStringView s, qsizetype at, QStringView word)
{
    return s.size() - at >= word.size() && s.sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

SectionKind classify(QStringView s)
{
    bool date = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c == u'"') {
            const qsizetype end = s.indexOf(u'"', i + 1);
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
        case u'd': case u'm': case u'y': case u'h': case u'n': case u's': case u'w': case u'q': case u'c':
            date = true;
            break;
        case u'a':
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

// ---------------------------------------------------------------- dates

enum class DateTokenKind : quint8 {
    Literal, Day, Month, MonthOrMinute, Year2, Year4, DayOfYear, Hour, Minute, Second,
    Weekday, Week, Quarter, General, ShortDate, LongDate, LongTime, AmPm, AmPmLetter, AmPmLocale,
    DateSeparator, TimeSeparator
};

struct DateToken
{
    DateTokenKind type;
    quint8 width; // 1..4 for d/m, 1..2 for h/n/s
    qsizetype pos, len; // text of a literal or an AM/PM marker in the format
};

void formatDateWith(const DateParts& p, QStringView f, Output& out, int depth = 0);

void formatDateWith(const DateParts& p, const QString& f, Output& out, int depth)
{
    formatDateWith(p, QStringView(f), out, depth);
}

void formatDateWith(const DateParts& p, QStringView f, Output& out, int depth)
{
    const RegionalSettings& rs = RegionalSettings::current();
    QVarLengthArray<DateToken, 32> tokens;
    bool twelveHour = false;
    for (qsizetype i = 0; i < f.size();) {
        const char16_t c = f[i].unicode();
        const char16_t lc = lower(c);
        auto run = [&](qsizetype max) {
            qsizetype k = 1;
            while (i + k < f.size() && lower(f[i + k].unicode()) == lc && k < max)
                ++k;
            return k;
        };
        if (c == u'"') {
            qsizetype end = f.indexOf(u'"', i + 1);
            if (end < 0)
                end = f.size();
            tokens.append({DateTokenKind::Literal, 0, i + 1, end - i - 1});
            i = end + 1;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < f.size())
                tokens.append({DateTokenKind::Literal, 0, i + 1, 1});
            i += 2;
            continue;
        }
        qsizetype k = 1;
        switch (lc) {
        case u'd':
            k = run(6);
            tokens.append({k == 5   ? DateTokenKind::ShortDate
                           : k == 6 ? DateTokenKind::LongDate
                                    : DateTokenKind::Day,
                           quint8(k), i, k});
            break;
        case u'm':
            k = run(4);
            tokens.append({k <= 2 ? DateTokenKind::MonthOrMinute : DateTokenKind::Month, quint8(k), i, k});
            break;
        case u'y':
            k = run(4);
            if (k == 4)
                tokens.append({DateTokenKind::Year4, 4, i, 4});
            else if (k >= 2)
                k = 2, tokens.append({DateTokenKind::Year2, 2, i, 2});
            else
                tokens.append({DateTokenKind::DayOfYear, 1, i, 1});
            break;
        case u'h': k = run(2); tokens.append({DateTokenKind::Hour, quint8(k), i, k}); break;
        case u'n': k = run(2); tokens.append({DateTokenKind::Minute, quint8(k), i, k}); break;
        case u's': k = run(2); tokens.append({DateTokenKind::Second, quint8(k), i, k}); break;
        case u'w':
            k = run(2);
            tokens.append({k == 1 ? DateTokenKind::Weekday : DateTokenKind::Week, quint8(k), i, k});
            break;
        case u'q': tokens.append({DateTokenKind::Quarter, 1, i, 1}); break;
        case u'c': tokens.append({DateTokenKind::General, 1, i, 1}); break;
        case u't':
            if (startsWithIgnoringCase(f, i, u"ttttt"))
                k = 5, tokens.append({DateTokenKind::LongTime, 5, i, 5});
            else
                tokens.append({DateTokenKind::Literal, 0, i, 1});
            break;
        case u'a':
            if (startsWithIgnoringCase(f, i, u"am/pm"))
                k = 5, tokens.append({DateTokenKind::AmPm, 5, i, 5}), twelveHour = true;
            else if (startsWithIgnoringCase(f, i, u"a/p"))
                k = 3, tokens.append({DateTokenKind::AmPmLetter, 3, i, 3}), twelveHour = true;
            else if (startsWithIgnoringCase(f, i, u"ampm"))
                k = 4, tokens.append({DateTokenKind::AmPmLocale, 4, i, 4}), twelveHour = true;
            else
                tokens.append({DateTokenKind::Literal, 0, i, 1});
            break;
        case u'/': tokens.append({DateTokenKind::DateSeparator, 0, i, 1}); break;
        case u':': tokens.append({DateTokenKind::TimeSeparator, 0, i, 1}); break;
        default: tokens.append({DateTokenKind::Literal, 0, i, 1}); break;
        }
        i += k;
    }
    // m and mm mean minutes right after an hour or right before a second.
    auto isPlaceholder = [](DateTokenKind t) {
        return t != DateTokenKind::Literal && t != DateTokenKind::DateSeparator &&
               t != DateTokenKind::TimeSeparator;
    };
    DateTokenKind previous = DateTokenKind::Literal;
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        if (tokens[t].type == DateTokenKind::MonthOrMinute) {
            DateTokenKind next = DateTokenKind::Literal;
            for (qsizetype u = t + 1; u < tokens.size(); ++u)
                if (isPlaceholder(tokens[u].type)) {
                    next = tokens[u].type;
                    break;
                }
            const bool minute = previous == DateTokenKind::Hour || next == DateTokenKind::Second;
            tokens[t].type = minute ? DateTokenKind::Minute : DateTokenKind::Month;
        }
        if (isPlaceholder(tokens[t].type))
            previous = tokens[t].type;
    }

    for (const DateToken& t : tokens) {
        switch (t.type) {
        case DateTokenKind::Literal: out.put(f.sliced(t.pos, t.len)); break;
        case DateTokenKind::DateSeparator: out.put(rs.dateSeparator); break;
        case DateTokenKind::TimeSeparator: out.put(rs.timeSeparator); break;
        case DateTokenKind::Day:
            if (t.width <= 2)
                out.putNumber(p.day, t.width);
            else
                out.putWhole(t.width == 3 ? rs.shortDayNames[p.weekday - 1] : rs.dayNames[p.weekday - 1]);
            break;
        case DateTokenKind::Month:
            if (t.width <= 2)
                out.putNumber(p.month, t.width);
            else
                out.putWhole(t.width == 3 ? rs.shortMonthNames[p.month - 1] : rs.monthNames[p.month - 1]);
            break;
        case DateTokenKind::MonthOrMinute: break;
        case DateTokenKind::Year2: out.putNumber(p.year % 100, 2); break;
        case DateTokenKind::Year4: out.putNumber(p.year, 4); break;
        case DateTokenKind::DayOfYear: out.putNumber(p.dayOfYear, 1); break;
        case DateTokenKind::Hour: {
            int h = p.hour;
            if (twelveHour)
                h = h % 12 == 0 ? 12 : h % 12;
            out.putNumber(h, t.width);
            break;
        }
        case DateTokenKind::Minute: out.putNumber(p.minute, t.width); break;
        case DateTokenKind::Second: out.putNumber(p.second, t.width); break;
        case DateTokenKind::Weekday: out.putNumber(p.weekday, 1); break;
        case DateTokenKind::Week: {
            // Sunday starts a week; the week of 1 January is week 1.
            const int jan1 = ((p.weekday - 1 - (p.dayOfYear - 1)) % 7 + 7) % 7;
            out.putNumber((p.dayOfYear - 1 + jan1) / 7 + 1, 1);
            break;
        }
        case DateTokenKind::Quarter: out.putNumber((p.month - 1) / 3 + 1, 1); break;
        case DateTokenKind::AmPm: out.put(f.sliced(p.hour < 12 ? t.pos : t.pos + 3, 2)); break;
        case DateTokenKind::AmPmLetter: out.put(f[p.hour < 12 ? t.pos : t.pos + 2]); break;
        case DateTokenKind::AmPmLocale: out.put(p.hour < 12 ? rs.amDesignator : rs.pmDesignator); break;
        case DateTokenKind::General:
        case DateTokenKind::ShortDate:
        case DateTokenKind::LongDate:
        case DateTokenKind::LongTime:
            if (depth > 2)
                break; // the regional forms are plain; this only stops a runaway
            if (t.type == DateTokenKind::General) {
                if (p.serialDay != 0)
                    formatDateWith(p, rs.shortDateFormat, out, depth + 1);
                if (p.serialDay != 0 && p.hasTime())
                    out.put(u' ');
                if (p.serialDay == 0 || p.hasTime())
                    formatDateWith(p, rs.longTimeFormat, out, depth + 1);
            } else {
                formatDateWith(p, t.type == DateTokenKind::ShortDate ? rs.shortDateFormat
                                   : t.type == DateTokenKind::LongDate ? rs.longDateFormat
                                                            : rs.longTimeFormat,
                               out, depth + 1);
            }
            break;
        }
    }
}

// ---------------------------------------------------------------- numbers

enum class NumberTokenKind : quint8 { Literal, Zero, Hash, Point, Percent, Exponent };

struct NumberToken
{
    NumberTokenKind type;
    qsizetype pos, len;
};

struct NumberLayout
{
    int intPlaceholders = 0;
    int fracZeros = 0, fracTotal = 0;
    bool grouping = false;
    int scale = 0;   // thousands dividers
    int percent = 0; // each % multiplies by 100
    bool exponent = false, exponentPlus = false;
    int expZeros = 0;
};

// Writes the digits of an integer part, grouping from the right.
void writeWithGroups(Output& out, const Decimal& dec, int intLen, bool group, QChar sep)
{
    for (int k = 0; k < intLen; ++k) {
        out.put(char16_t(digitAt(dec, k)));
        const int pos = intLen - 1 - k;
        if (group && pos > 0 && pos % 3 == 0)
            out.put(sep);
    }
}

void formatNumberSection(double value, bool addSign, QStringView f, Output& out)
{
    const RegionalSettings& rs = RegionalSettings::current();
    QVarLengthArray<NumberToken, 32> tokens;
    NumberLayout L;
    bool inFraction = false, inExponent = false;
    int pendingCommas = 0, fractionCommas = 0;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const char16_t c = f[i].unicode();
        if (c == u'"') {
            qsizetype end = f.indexOf(u'"', i + 1);
            if (end < 0)
                end = f.size();
            tokens.append({NumberTokenKind::Literal, i + 1, end - i - 1});
            i = end;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < f.size())
                tokens.append({NumberTokenKind::Literal, i + 1, 1});
            ++i;
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (inExponent) {
                if (c == u'0')
                    ++L.expZeros;
                continue;
            }
            if (inFraction) {
                fractionCommas = 0;
                ++L.fracTotal;
                if (c == u'0')
                    ++L.fracZeros;
            } else {
                if (pendingCommas > 0 && L.intPlaceholders > 0)
                    L.grouping = true;
                pendingCommas = 0;
                ++L.intPlaceholders;
            }
            tokens.append({c == u'0' ? NumberTokenKind::Zero : NumberTokenKind::Hash, i, 1});
            continue;
        }
        if (c == u'.' && !inFraction && !inExponent) {
            inFraction = true;
            L.scale += pendingCommas;
            pendingCommas = 0;
            tokens.append({NumberTokenKind::Point, i, 1});
            continue;
        }
        if (c == u',' && !inFraction && !inExponent) {
            ++pendingCommas;
            continue;
        }
        if (c == u',') {
            ++fractionCommas; // after the last placeholder they divide by 1000
            continue;
        }
        if (c == u'%') {
            ++L.percent;
            tokens.append({NumberTokenKind::Percent, i, 1});
            continue;
        }
        if ((c == u'E' || c == u'e') && !inExponent && i + 1 < f.size() && (f[i + 1] == u'+' || f[i + 1] == u'-')) {
            L.exponent = true;
            L.exponentPlus = f[i + 1] == u'+';
            if (!inFraction) {
                L.scale += pendingCommas;
                pendingCommas = 0;
            }
            inExponent = true;
            tokens.append({NumberTokenKind::Exponent, i, 1});
            ++i;
            continue;
        }
        tokens.append({NumberTokenKind::Literal, i, 1});
    }
    if (!inFraction && !inExponent)
        L.scale += pendingCommas;
    if (inFraction && !inExponent)
        L.scale += fractionCommas;

    Decimal dec;
    toDecimal(std::fabs(value), dec);
    if (dec.n > 0)
        dec.point += 2 * L.percent - 3 * L.scale;
    int exponent = 0;
    if (L.exponent) {
        const int intCount = L.intPlaceholders;
        if (dec.n > 0) {
            roundAt(dec, intCount + L.fracTotal > 0 ? intCount + L.fracTotal : 1);
            exponent = dec.point - intCount;
            dec.point = intCount;
        }
    } else {
        roundAt(dec, dec.point + L.fracTotal);
    }
    const int intLen = dec.n > 0 && dec.point > 0 ? dec.point : 0;
    int keepFrac = L.fracTotal;
    while (keepFrac > L.fracZeros && digitAt(dec, dec.point + keepFrac - 1) == '0')
        --keepFrac;

    if (addSign && dec.n > 0)
        out.put(u'-');

    int placeholder = 0;
    int fraction = 0;
    bool padding = false;
    bool intWritten = false;
    const QChar group = rs.thousandsSeparator;
    for (const NumberToken& t : tokens) {
        switch (t.type) {
        case NumberTokenKind::Literal: out.put(f.sliced(t.pos, t.len)); break;
        case NumberTokenKind::Zero:
        case NumberTokenKind::Hash:
            if (fraction < L.fracTotal && placeholder >= L.intPlaceholders) {
                if (fraction < keepFrac)
                    out.put(char16_t(digitAt(dec, dec.point + fraction)));
                ++fraction;
                break;
            }
            {
                // Digits line up from the right; the first placeholder also takes the excess.
                const int k = L.intPlaceholders - 1 - placeholder; // position from the right
                if (placeholder == 0 && intLen > L.intPlaceholders) {
                    for (int idx = 0; idx < intLen - L.intPlaceholders; ++idx) {
                        out.put(char16_t(digitAt(dec, idx)));
                        const int pos = intLen - 1 - idx;
                        if (L.grouping && pos > 0 && pos % 3 == 0)
                            out.put(group);
                    }
                }
                if (k < intLen) {
                    out.put(char16_t(digitAt(dec, intLen - 1 - k)));
                    if (L.grouping && k > 0 && k % 3 == 0)
                        out.put(group);
                } else if (t.type == NumberTokenKind::Zero || padding) {
                    padding = true;
                    out.put(u'0');
                    if (L.grouping && k > 0 && k % 3 == 0)
                        out.put(group);
                }
                ++placeholder;
                intWritten = true;
            }
            break;
        case NumberTokenKind::Point:
            if (!intWritten && L.intPlaceholders == 0)
                writeWithGroups(out, dec, intLen, L.grouping, group);
            intWritten = true;
            if (keepFrac > 0)
                out.put(rs.decimalSeparator);
            break;
        case NumberTokenKind::Percent: out.put(u'%'); break;
        case NumberTokenKind::Exponent:
            out.put(f[t.pos]);
            if (exponent < 0)
                out.put(u'-');
            else if (L.exponentPlus)
                out.put(u'+');
            out.putNumber(exponent < 0 ? -exponent : exponent, L.expZeros);
            break;
        }
    }
}

// The named number formats, without parsing a pattern.
enum class Named { None, GeneralNumber, Currency, Fixed, Standard, Percent, Scientific,
                   GeneralDate, LongDate, MediumDate, ShortDate, LongTime, MediumTime, ShortTime };

// ASCII-only case-insensitive equality; every named format is plain ASCII.
bool equalsAsciiCI(QStringView a, QLatin1StringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t c = a[i].unicode();
        if (c > 127 || lower(c) != char16_t(b[i].toLatin1()))
            return false;
    }
    return true;
}

Named namedFormat(QStringView f)
{
    static const struct { QLatin1StringView name; Named kind; } table[] = {
        {QLatin1StringView("general number"), Named::GeneralNumber}, {QLatin1StringView("currency"), Named::Currency},
        {QLatin1StringView("fixed"), Named::Fixed}, {QLatin1StringView("standard"), Named::Standard},
        {QLatin1StringView("percent"), Named::Percent}, {QLatin1StringView("scientific"), Named::Scientific},
        {QLatin1StringView("general date"), Named::GeneralDate}, {QLatin1StringView("long date"), Named::LongDate},
        {QLatin1StringView("medium date"), Named::MediumDate}, {QLatin1StringView("short date"), Named::ShortDate},
        {QLatin1StringView("long time"), Named::LongTime}, {QLatin1StringView("medium time"), Named::MediumTime},
        {QLatin1StringView("short time"), Named::ShortTime},
    };
    if (f.size() < 5 || f.size() > 14)
        return Named::None;
    for (const auto& e : table)
        if (equalsAsciiCI(f, e.name))
            return e.kind;
    return Named::None;
}

// Two decimals from already rounded digits.
void fixedTwo(const Decimal& dec, bool group, Output& out)
{
    const RegionalSettings& rs = RegionalSettings::current();
    const int intLen = dec.n > 0 && dec.point > 0 ? dec.point : 0;
    if (intLen == 0)
        out.put(u'0');
    else
        writeWithGroups(out, dec, intLen, group, rs.thousandsSeparator);
    out.put(rs.decimalSeparator);
    out.put(char16_t(digitAt(dec, dec.point)));
    out.put(char16_t(digitAt(dec, dec.point + 1)));
}

void formatNamedNumber(Named kind, double value, Output& out)
{
    const RegionalSettings& rs = RegionalSettings::current();
    Decimal dec;
    toDecimal(std::fabs(value), dec);
    if (kind == Named::Percent && dec.n > 0)
        dec.point += 2;
    roundAt(dec, dec.point + 2);
    // A value that rounds to zero shows no sign.
    const bool negative = value < 0 && dec.n > 0;
    switch (kind) {
    case Named::Fixed:
    case Named::Standard:
        if (negative)
            out.put(u'-');
        fixedTwo(dec, kind == Named::Standard, out);
        break;
    case Named::Percent:
        if (negative)
            out.put(u'-');
        fixedTwo(dec, false, out);
        out.put(u'%');
        break;
    case Named::Currency:
        if (negative)
            out.put(u'-');
        if (rs.currencyBefore) {
            out.put(rs.currencySymbol);
            if (rs.currencyBlank)
                out.put(u' ');
        }
        fixedTwo(dec, true, out);
        if (!rs.currencyBefore) {
            if (rs.currencyBlank)
                out.put(u' ');
            out.put(rs.currencySymbol);
        }
        break;
    case Named::Scientific:
        formatNumberSection(value, value < 0, u"0.00E+00", out);
        break;
    default: break;
    }
}

bool isDateNamed(Named n) { return n >= Named::GeneralDate; }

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
    if (splitDate(serial, p))
        return true;
    if (fromText)
        return false;
    throw RuntimeError::overflow();
}

} // namespace

QString dateToText(double serial)
{
    DateParts p;
    if (!splitDate(serial, p))
        throw RuntimeError::overflow();
    Output out;
    formatDateWith(p, u"c", out);
    return out.take();
}

QString toText(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Empty: return QString();
    case Value::Kind::Number: return toText(v.rawNumber());
    case Value::Kind::Date: return dateToText(v.rawNumber());
    case Value::Kind::Text: return v.rawText();
    case Value::Kind::Boolean:
        return v.rawNumber() != 0 ? RegionalSettings::current().trueText : RegionalSettings::current().falseText;
    }
    return QString();
}

QString format(const Value& v, const QString& formatText)
{
    double x = 0;
    bool isDate = false;
    const bool fromText = v.kind() == Value::Kind::Text;
    switch (v.kind()) {
    case Value::Kind::Empty: {
        // Only a fourth section says what an empty value shows.
        QStringView sections[4];
        if (splitSections(formatText, sections) < 4)
            return QString();
        Output out;
        formatNumberSection(0, false, sections[3], out);
        return out.take();
    }
    case Value::Kind::Number:
    case Value::Kind::Boolean: x = v.rawNumber(); break;
    case Value::Kind::Date: x = v.rawNumber(); isDate = true; break;
    case Value::Kind::Text:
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
        if (fromText)
            return v.rawText();
        if (!isDate)
            return v.kind() == Value::Kind::Boolean ? toText(v) : toText(x);
        if (!dateParts(x, fromText, p))
            return v.rawText();
        formatDateWith(p, u"c", out);
        return out.take();
    }

    const Named named = namedFormat(formatText);
    if (named != Named::None) {
        if (named == Named::GeneralNumber)
            return toText(x);
        if (isDateNamed(named)) {
            if (!dateParts(x, fromText, p))
                return v.rawText();
            formatDateWith(p, named == Named::GeneralDate ? QStringView(u"c") : QStringView(namedDatePattern(named)), out);
        } else {
            formatNamedNumber(named, x, out);
        }
        return out.take();
    }

    QStringView sections[4];
    const int count = splitSections(formatText, sections);
    QStringView section = sections[0];
    bool addSign = x < 0;
    double shown = x;
    if (x < 0 && count > 1 && !sections[1].isEmpty()) {
        section = sections[1];
        addSign = false;
        shown = -x;
    } else if (x == 0 && count > 2 && !sections[2].isEmpty()) {
        section = sections[2];
    }
    switch (classify(section)) {
    case SectionKind::Date:
        if (!dateParts(x, fromText, p))
            return v.rawText();
        formatDateWith(p, section, out);
        break;
    case SectionKind::Number:
    case SectionKind::Literal:
        formatNumberSection(shown, addSign, section, out);
        break;
    }
    return out.take();
}

} // namespace rt
