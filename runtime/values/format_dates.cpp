// Dates in the formats: a date section's letters read as tokens, then written from the date's
// parts in the regional names and separators.
#include "format_writers.h"
#include "regional_settings.h"

#include <QVarLengthArray>

namespace rt {
namespace {

// MonthOrMinute is provisional: it marks m and mm until the neighbouring tokens are known.
enum class DateTokenKind : quint8 {
    Literal,
    Day,
    Month,
    MonthOrMinute,
    Year2,
    Year4,
    DayOfYear,
    Hour,
    Minute,
    Second,
    Weekday,
    Week,
    Quarter,
    General,
    ShortDate,
    LongDate,
    LongTime,
    AmPm,
    AmPmLetter,
    AmPmLocale,
    DateSeparator,
    TimeSeparator
};

// Tokens point into the format instead of copying from it, so positions hold only for the format
// they were read from.
struct DateToken
{
    DateTokenKind type;
    quint8 width;       // 1..4 for d/m, 1..2 for h/n/s
    qsizetype pos, len; // text of a literal or an AM/PM marker in the format
};

void formatDateWith(const DateParts& p, const QString& f, Output& out, int depth)
{
    formatDateWith(p, QStringView(f), out, depth);
}

} // namespace

// Works in three passes: read the format into tokens, settle what m and mm mean, then write.
// Writing cannot start earlier, because an AM/PM marker at the end changes an hour before it, and
// a second changes the m before it.
void formatDateWith(const DateParts& p, QStringView f, Output& out, int depth)
{
    const RegionalSettings& rs = RegionalSettings::current();
    QVarLengthArray<DateToken, 32> tokens;
    // Set by a marker anywhere in this format and applied to all its hours. A nested regional
    // pattern has its own flag, so a marker there leaves the outer hours alone.
    bool twelveHour = false;
    for (qsizetype i = 0; i < f.size();) {
        const char16_t c = f[i].unicode();
        const char16_t lc = lower(c);
        // Length of the run of the same letter from i, ignoring case and capped at max. What
        // exceeds the cap starts a new token: seven d's give a long date and then a day.
        auto run = [&](qsizetype max) {
            qsizetype k = 1;
            while (i + k < f.size() && lower(f[i + k].unicode()) == lc && k < max)
                ++k;
            return k;
        };
        if (c == u'"') {
            // An unclosed quote takes the rest of the format as literal text; i then lies past the
            // end and the loop stops.
            qsizetype end = f.indexOf(u'"', i + 1);
            if (end < 0)
                end = f.size();
            tokens.append({DateTokenKind::Literal, 0, i + 1, end - i - 1});
            i = end + 1;
            continue;
        }
        if (c == u'\\') {
            // A backslash at the very end has nothing to escape and writes nothing.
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
            // Three or four m's can only be a month name, so just the short forms are left open.
            k = run(4);
            tokens.append({k <= 2 ? DateTokenKind::MonthOrMinute : DateTokenKind::Month, quint8(k), i, k});
            break;
        case u'y':
            // Three y's have no form of their own: they are read as yy, and the third as a day of
            // the year.
            k = run(4);
            if (k == 4)
                tokens.append({DateTokenKind::Year4, 4, i, 4});
            else if (k >= 2)
                k = 2, tokens.append({DateTokenKind::Year2, 2, i, 2});
            else
                tokens.append({DateTokenKind::DayOfYear, 1, i, 1});
            break;
        case u'h':
            k = run(2);
            tokens.append({DateTokenKind::Hour, quint8(k), i, k});
            break;
        case u'n':
            k = run(2);
            tokens.append({DateTokenKind::Minute, quint8(k), i, k});
            break;
        case u's':
            k = run(2);
            tokens.append({DateTokenKind::Second, quint8(k), i, k});
            break;
        case u'w':
            k = run(2);
            tokens.append({k == 1 ? DateTokenKind::Weekday : DateTokenKind::Week, quint8(k), i, k});
            break;
        case u'q': tokens.append({DateTokenKind::Quarter, 1, i, 1}); break;
        case u'c': tokens.append({DateTokenKind::General, 1, i, 1}); break;
        case u't':
            // Fewer than five t's are literal text, taken one letter at a time.
            if (startsWithIgnoringCase(f, i, u"ttttt"))
                k = 5, tokens.append({DateTokenKind::LongTime, 5, i, 5});
            else
                tokens.append({DateTokenKind::Literal, 0, i, 1});
            break;
        case u'a':
            // The marker's position is kept because the first two forms are written from the
            // format's own letters.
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
        // Literals and separators are passed over when looking for neighbours, so the ":" in
        // "h:mm" does not hide the hour.
        return t != DateTokenKind::Literal && t != DateTokenKind::DateSeparator && t != DateTokenKind::TimeSeparator;
    };
    DateTokenKind previous = DateTokenKind::Literal;
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        if (tokens[t].type == DateTokenKind::MonthOrMinute) {
            // Looks ahead to the next placeholder. In "hh:mm dd/mm" the first mm follows the hour
            // and becomes minutes; the second follows the day, has no second after it, and becomes
            // the month.
            DateTokenKind next = DateTokenKind::Literal;
            for (qsizetype u = t + 1; u < tokens.size(); ++u)
                if (isPlaceholder(tokens[u].type)) {
                    next = tokens[u].type;
                    break;
                }
            const bool minute = previous == DateTokenKind::Hour || next == DateTokenKind::Second;
            tokens[t].type = minute ? DateTokenKind::Minute : DateTokenKind::Month;
        }
        // Runs after the token is settled, so in "h:m m" the second m sees a minute before it, not
        // an hour, and becomes the month.
        if (isPlaceholder(tokens[t].type))
            previous = tokens[t].type;
    }

    for (const DateToken& t : tokens) {
        switch (t.type) {
        case DateTokenKind::Literal: out.put(f.sliced(t.pos, t.len)); break;
        case DateTokenKind::DateSeparator: out.put(rs.dateSeparator); break;
        case DateTokenKind::TimeSeparator: out.put(rs.timeSeparator); break;
        case DateTokenKind::Day:
            // One or two letters give the number, more give a name. The weekday counts from Sunday
            // = 1, so the name lists must begin with Sunday.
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
        // Nothing to write: the pass above has turned these into months or minutes.
        case DateTokenKind::MonthOrMinute: break;
        // 2005 leaves 5, written with width 2.
        case DateTokenKind::Year2: out.putNumber(p.year % 100, 2); break;
        case DateTokenKind::Year4: out.putNumber(p.year, 4); break;
        case DateTokenKind::DayOfYear: out.putNumber(p.dayOfYear, 1); break;
        case DateTokenKind::Hour: {
            int h = p.hour;
            // Midnight and noon both show as 12, and 13 becomes 1.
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
            // jan1 is the weekday of 1 January with Sunday as 0, worked back from this date. In
            // 2024 it is Monday, 1: 6 January gives (5 + 1) / 7 + 1 = 1, and Sunday the 7th gives
            // (6 + 1) / 7 + 1 = 2.
            out.putNumber((p.dayOfYear - 1 + jan1) / 7 + 1, 1);
            break;
        }
        // March gives 2 / 3 + 1 = 1, April 3 / 3 + 1 = 2.
        case DateTokenKind::Quarter: out.putNumber((p.month - 1) / 3 + 1, 1); break;
        // Cut from the marker as typed, so its case is kept: "AM/PM" writes "PM" from offset 3,
        // "am/pm" writes "pm".
        case DateTokenKind::AmPm: out.put(f.sliced(p.hour < 12 ? t.pos : t.pos + 3, 2)); break;
        case DateTokenKind::AmPmLetter: out.put(f[p.hour < 12 ? t.pos : t.pos + 2]); break;
        // This form takes its text from the regional settings, not from the format.
        case DateTokenKind::AmPmLocale: out.put(p.hour < 12 ? rs.amDesignator : rs.pmDesignator); break;
        case DateTokenKind::General:
        case DateTokenKind::ShortDate:
        case DateTokenKind::LongDate:
        case DateTokenKind::LongTime:
            if (depth > 2)
                break; // the regional forms are plain; this only stops a runaway
            if (t.type == DateTokenKind::General) {
                // Day 0 stands for a time without a date, so the date is left out.
                if (p.serialDay != 0)
                    formatDateWith(p, rs.shortDateFormat, out, depth + 1);
                if (p.serialDay != 0 && p.hasTime())
                    out.put(u' ');
                // On day 0 the time shows even at midnight, since otherwise nothing would be
                // written; on other days midnight leaves the date alone.
                if (p.serialDay == 0 || p.hasTime())
                    formatDateWith(p, rs.longTimeFormat, out, depth + 1);
            } else {
                // The regional pattern is read by a fresh call, so its m's are settled among its
                // own tokens, not by those around it here.
                formatDateWith(p,
                               t.type == DateTokenKind::ShortDate  ? rs.shortDateFormat
                               : t.type == DateTokenKind::LongDate ? rs.longDateFormat
                                                                   : rs.longTimeFormat,
                               out, depth + 1);
            }
            break;
        }
    }
}

} // namespace rt
