// Custom number and date formats: any pattern given any value raises nothing but an overflow
// (6: a date pattern given a value outside the dates), and stays within a bound of its pattern's
// length. Patterns made of digit placeholders alone, or of the date fields alone, are read back
// by the conversions as the value they were given, rounded as the pattern says.
#include "fuzz_input.h"
#include "locales.h"
#include "values/conversions.h"
#include "values/dates.h"
#include "values/error.h"
#include "values/format.h"
#include "values/value.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

QString formatted(const rt::Value& v, const QString& pattern, const QString& where)
{
    try {
        return rt::format(v, pattern);
    } catch (const rt::RuntimeError& e) {
        FUZZ_CHECK(e.Number() == 6, where + QStringLiteral(": error %1").arg(e.Number()));
        return QString();
    }
}

void checkAnyPattern(const char* locale, double x, const QString& pattern)
{
    const QString where =
        QStringLiteral("[%1] %2 in \"%3\"").arg(QLatin1String(locale)).arg(x, 0, 'g', 17).arg(pattern);
    // A pattern never shows more than a bounded text for each of its characters; a number's own
    // digits (at most 309, and two more for each percent sign) come once.
    const qsizetype bound = 1000 + 100 * pattern.size();
    const rt::Value values[] = {rt::Value(x), rt::Value::date(x), rt::Value(x != 0), rt::Value(),
                                rt::Value(std::isfinite(x) ? rt::toText(x) : QStringLiteral("texto"))};
    for (const rt::Value& v : values) {
        const QString out = formatted(v, pattern, where);
        FUZZ_CHECK(out.size() <= bound, where + QStringLiteral(": %1 characters").arg(out.size()));
    }
}

// "#,##0.00#" and the like, from the bits of `shape`; read back it is the value rounded to the
// pattern's decimals.
void checkNumberPattern(const char* locale, double x, uint8_t shape, uint8_t more)
{
    if (!std::isfinite(x) || std::fabs(x) >= 1e15)
        return;
    const int hashes = shape & 3, zeros = 1 + ((shape >> 2) & 3), fracZeros = (shape >> 4) & 3,
              fracHashes = (shape >> 6) & 3;
    const bool grouping = more & 1, scientific = more & 2;
    QString pattern = QString(hashes, u'#') + QString(zeros, u'0');
    if (grouping && !scientific)
        pattern.insert(pattern.size() == 1 ? 0 : 1, pattern.size() == 1 ? QStringLiteral("#,") : QStringLiteral(","));
    const int decimals = fracZeros + fracHashes;
    if (decimals > 0)
        pattern += u'.' + QString(fracZeros, u'0') + QString(fracHashes, u'#');
    if (scientific)
        pattern += (more & 4) ? QStringLiteral("E+00") : QStringLiteral("E-0");
    const QString where =
        QStringLiteral("[%1] %2 in \"%3\"").arg(QLatin1String(locale)).arg(x, 0, 'g', 17).arg(pattern);
    const QString out = formatted(rt::Value(x), pattern, where);
    double back = 0;
    FUZZ_CHECK(rt::tryToDouble(out, back), where + QStringLiteral(" gives \"%1\", not a number").arg(out));
    // Within half the last decimal shown, plus what 15 significant digits lose.
    double step = std::pow(10.0, -decimals) / 2;
    if (scientific) {
        // The step is that of the mantissa; the integer placeholders shift the exponent.
        int exponent = 0;
        if (x != 0) {
            char digits[40];
            std::snprintf(digits, sizeof digits, "%.16e", std::fabs(x));
            exponent = std::atoi(std::strchr(digits, 'e') + 1);
        }
        step *= std::pow(10.0, exponent + 1 - (hashes + zeros));
    }
    const double slack = std::fabs(x) * 1e-14 + 1e-300;
    FUZZ_CHECK(std::fabs(back - x) <= step + slack, where + QStringLiteral(" gives \"%1\"").arg(out));
}

bool sameSecond(const rt::DateParts& a, const rt::DateParts& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

// A date in a pattern of all its fields, year first so that every regional order reads it.
void checkDatePattern(const char* locale, double x, uint8_t shape)
{
    rt::DateParts parts;
    if (!rt::splitDate(x, parts))
        return;
    const QString pattern =
        (shape & 1) ? QStringLiteral("yyyy-mm-dd h:nn:ss AM/PM") : QStringLiteral("yyyy-mm-dd hh:nn:ss");
    const QString where =
        QStringLiteral("[%1] %2 in \"%3\"").arg(QLatin1String(locale)).arg(x, 0, 'g', 17).arg(pattern);
    const QString out = formatted(rt::Value::date(x), pattern, where);
    double back = 0;
    rt::DateParts backParts;
    FUZZ_CHECK(rt::tryToDate(out, back) && rt::splitDate(back, backParts) && sameSecond(parts, backParts),
               where + QStringLiteral(" gives \"%1\"").arg(out));
}

} // namespace

// Input: the regional setting, two bytes that shape the patterns built here, eight bytes of the
// value, then the pattern given as it is.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    const char* locale = fuzz::chooseLocale(in.byte());
    const uint8_t shape = in.byte();
    const uint8_t more = in.byte();
    const double x = in.number();
    const QString pattern = in.rest(more & 0x80);
    checkAnyPattern(locale, x, pattern);
    checkNumberPattern(locale, x, shape, more);
    checkDatePattern(locale, x, shape);
    return 0;
}
