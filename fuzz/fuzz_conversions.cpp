// The readers of numbers and dates in each regional setting, against what they promise: a
// text is read the same by the throwing and the non-throwing forms, fails only with a type
// mismatch (13) or an overflow (6), and what is written back out reads as the same value.
#include "fuzz_input.h"
#include "locales.h"
#include "values/conversions.h"
#include "values/dates.h"
#include "values/error.h"
#include "values/format.h"
#include "values/value.h"

#include <cmath>
#include <limits>

namespace {

// The error a call raises (0 none); any error but 6 and 13 is a fault.
template <typename F> int errorOf(F&& f)
{
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        FUZZ_CHECK(e.Number() == 6 || e.Number() == 13, QStringLiteral("error %1").arg(e.Number()));
        return e.Number();
    }
    return 0;
}

QString describe(const char* locale, const QString& text)
{
    return QStringLiteral("[%1] \"%2\"").arg(QLatin1String(locale), text);
}

bool sameDay(const rt::DateParts& a, const rt::DateParts& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

// A number written as text reads back as itself to 15 significant digits, and writing that
// again gives the same text.
void checkNumberText(const char* locale, double x)
{
    if (!std::isfinite(x))
        return;
    const QString text = rt::toText(x);
    double back = 0;
    FUZZ_CHECK(rt::tryToDouble(text, back), describe(locale, text) + QStringLiteral(" is not read back"));
    FUZZ_CHECK(std::fabs(back - x) <= std::fabs(x) * 1e-14,
               describe(locale, text) +
                   QStringLiteral(" reads as %1, written from %2").arg(back, 0, 'g', 17).arg(x, 0, 'g', 17));
    FUZZ_CHECK(rt::toText(back) == text,
               describe(locale, text) + QStringLiteral(" is written back as ") + rt::toText(back));
    const QString signedText = rt::toSignedText(x);
    FUZZ_CHECK(signedText == (x < 0 ? text : QStringLiteral(" ") + text), describe(locale, signedText));
}

// A date written as text reads back as the same day and second, and is written the same again.
void checkDateText(const char* locale, double serial)
{
    rt::DateParts parts;
    if (!rt::splitDate(serial, parts))
        return;
    QString text;
    FUZZ_CHECK(errorOf([&] { text = rt::dateToText(serial); }) == 0,
               describe(locale, QString::number(serial, 'g', 17)) +
                   QStringLiteral(" is a date that cannot be written"));
    double back = 0;
    FUZZ_CHECK(rt::tryToDate(text, back), describe(locale, text) + QStringLiteral(" is not read back"));
    rt::DateParts backParts;
    FUZZ_CHECK(rt::splitDate(back, backParts) && sameDay(parts, backParts),
               describe(locale, text) +
                   QStringLiteral(" reads as %1, written from %2").arg(back, 0, 'g', 17).arg(serial, 0, 'g', 17));
    FUZZ_CHECK(rt::dateToText(back) == text,
               describe(locale, text) + QStringLiteral(" is written back as ") + rt::dateToText(back));
}

void checkText(const char* locale, const QString& text)
{
    const QString where = describe(locale, text);
    double number = 0;
    const bool isNumber = rt::tryToDouble(text, number);
    double read = 0;
    const int numberError = errorOf([&] { read = rt::toDouble(text); });
    FUZZ_CHECK(isNumber == (numberError == 0), where + QStringLiteral(": the two number readers disagree"));
    if (isNumber) {
        FUZZ_CHECK(std::isfinite(number), where);
        FUZZ_CHECK(read == number || (std::isnan(read) && std::isnan(number)), where);
        checkNumberText(locale, number);
    }

    // The whole and single readers go through the same grammar: a text that is no number is no
    // whole number either, and a number in range is rounded half to even.
    qint16 whole = 0;
    const int wholeError = errorOf([&] { whole = rt::toInteger(text); });
    if (!isNumber)
        FUZZ_CHECK(wholeError == numberError, where + QStringLiteral(": toInteger raised %1").arg(wholeError));
    else if (std::fabs(number) < 32767.5)
        FUZZ_CHECK(wholeError == 0 && std::fabs(whole - number) <= 0.5,
                   where + QStringLiteral(": toInteger gave %1").arg(whole));
    qint32 longWhole = 0;
    const int longError = errorOf([&] { longWhole = rt::toLong(text); });
    if (!isNumber)
        FUZZ_CHECK(longError == numberError, where + QStringLiteral(": toLong raised %1").arg(longError));
    else if (std::fabs(number) < 2147483647.5)
        FUZZ_CHECK(longError == 0 && std::fabs(longWhole - number) <= 0.5,
                   where + QStringLiteral(": toLong gave %1").arg(longWhole));
    float single = 0;
    const int singleError = errorOf([&] { single = rt::toSingle(text); });
    if (!isNumber && numberError == 13)
        FUZZ_CHECK(singleError == 13, where + QStringLiteral(": toSingle raised %1").arg(singleError));
    if (isNumber && std::fabs(number) < 3.0e38) {
        FUZZ_CHECK(singleError == 0, where + QStringLiteral(": toSingle raised %1").arg(singleError));
        FUZZ_CHECK(std::fabs(double(single) - number) <= std::fabs(number) * 1.2e-7 + 1.5e-45,
                   where + QStringLiteral(": toSingle gave %1").arg(double(single), 0, 'g', 9));
    }

    double date = 0;
    const bool isDate = rt::tryToDate(text, date);
    double dateRead = 0;
    const int dateError = errorOf([&] { dateRead = rt::toDate(text); });
    FUZZ_CHECK(isDate == (dateError == 0),
               where + QStringLiteral(": the two date readers disagree (toDate raised %1)").arg(dateError));
    if (isDate) {
        FUZZ_CHECK(dateRead == date, where);
        checkDateText(locale, date);
        // What reads as a date is shown by Format as a date, never raising.
        FUZZ_CHECK(errorOf([&] { (void)rt::format(rt::Value(text), QStringLiteral("general date")); }) == 0, where);
    }
}

} // namespace

// Input: the regional setting, a mode (bit 0: the text as raw UTF-16), eight bytes of a number
// written and read back as a number and as a date, then the text read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    const char* locale = fuzz::chooseLocale(in.byte());
    const uint8_t mode = in.byte();
    const double number = in.number();
    const QString text = in.rest(mode & 1);
    checkNumberText(locale, number);
    checkDateText(locale, number);
    checkText(locale, text);
    return 0;
}
