// Pairs of benchmarks on the same inputs: ours (Rt/...) and QLocale's (Qt/...).
// ratio = Rt time / Qt time; the goal is at most 1.0.
#include "values/conversions.h"
#include "values/dates.h"
#include "values/format.h"
#include "values/regional_settings.h"

#include <QDate>
#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

// Times the runtime's conversions and formats against the nearest QLocale calls, in pairs that
// loop over the same texts or numbers. Each Rt function first selects pt_BR and each Qt function
// takes the Brazilian locale from here, both before the timed loop, so no benchmark relies on
// another having run. Format strings are also built outside the loop, and DoNotOptimize keeps the
// compiler from discarding results nobody reads. One iteration walks a whole input list, so a
// reported time covers all its entries, not one call.
const QLocale& brLocale()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

void useBrazil() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }

// Brazilian notation, with a comma for decimals and dots between thousands; the last text has
// spaces around it.
const QStringList& numberTexts()
{
    static const QStringList t = {QStringLiteral("2,5"), QStringLiteral("1.234.567,89"), QStringLiteral("-0,000123"),
                                  QStringLiteral("42"), QStringLiteral("  3,14159265358979 ")};
    return t;
}

const QStringList& dateTexts()
{
    static const QStringList t = {QStringLiteral("25/12/2006"), QStringLiteral("01/01/1900"),
                                  QStringLiteral("31/12/9999"), QStringLiteral("30/11/2006")};
    return t;
}

const double kNumbers[] = {1234.0, -1234.567, 0.5, 98765432.1};
const double kSerials[] = {39076.75, 39051.0, 2958465.5, 1.25};

QDateTime asDateTime(double serial) { return rt::toDateTime(serial); }

// ---- text to double
void Rt_ToDouble(benchmark::State& s)
{
    useBrazil();
    for (auto _ : s)
        for (const QString& t : numberTexts())
            benchmark::DoNotOptimize(rt::toDouble(t));
}
void Qt_ToDouble(benchmark::State& s)
{
    const QLocale& l = brLocale();
    for (auto _ : s)
        for (const QString& t : numberTexts()) {
            bool ok;
            // The Rt side gets the text with its spaces, so trimming is counted in Qt's time too.
            benchmark::DoNotOptimize(l.toDouble(QStringView(t).trimmed(), &ok));
        }
}

// ---- text to date
void Rt_ToDate(benchmark::State& s)
{
    useBrazil();
    for (auto _ : s)
        for (const QString& t : dateTexts())
            benchmark::DoNotOptimize(rt::toDate(t));
}
void Qt_ToDate(benchmark::State& s)
{
    const QLocale& l = brLocale();
    // In Qt's patterns MM is the month and mm the minutes.
    const QString pattern = QStringLiteral("dd/MM/yyyy");
    for (auto _ : s)
        for (const QString& t : dateTexts())
            benchmark::DoNotOptimize(l.toDate(t, pattern));
}

// ---- named number formats
void Rt_FormatFixed(benchmark::State& s)
{
    useBrazil();
    const QString f = QStringLiteral("fixed");
    for (auto _ : s)
        for (double x : kNumbers)
            benchmark::DoNotOptimize(rt::format(rt::Value(x), f));
}
void Qt_FormatFixed(benchmark::State& s)
{
    // A copy, because the option set next must not reach the shared locale. Without group
    // separators 1234.0 gives "1234,00"; the standard format below keeps them and gives
    // "1.234,00".
    QLocale l = brLocale();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    for (auto _ : s)
        for (double x : kNumbers)
            benchmark::DoNotOptimize(l.toString(x, 'f', 2));
}
void Rt_FormatStandard(benchmark::State& s)
{
    useBrazil();
    const QString f = QStringLiteral("standard");
    for (auto _ : s)
        for (double x : kNumbers)
            benchmark::DoNotOptimize(rt::format(rt::Value(x), f));
}
void Qt_FormatStandard(benchmark::State& s)
{
    const QLocale& l = brLocale();
    for (auto _ : s)
        for (double x : kNumbers)
            benchmark::DoNotOptimize(l.toString(x, 'f', 2));
}
void Rt_FormatCurrency(benchmark::State& s)
{
    useBrazil();
    const QString f = QStringLiteral("currency");
    for (auto _ : s)
        for (double x : kNumbers)
            benchmark::DoNotOptimize(rt::format(rt::Value(x), f));
}
void Qt_FormatCurrency(benchmark::State& s)
{
    // With no symbol passed, toCurrencyString() uses the locale's own.
    const QLocale& l = brLocale();
    for (auto _ : s)
        for (double x : kNumbers)
            benchmark::DoNotOptimize(l.toCurrencyString(x, QString(), 2));
}
void Rt_FormatPercent(benchmark::State& s)
{
    useBrazil();
    const QString f = QStringLiteral("percent");
    for (auto _ : s)
        for (double x : kNumbers)
            benchmark::DoNotOptimize(rt::format(rt::Value(x), f));
}
void Qt_FormatPercent(benchmark::State& s)
{
    QLocale l = brLocale();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // QLocale has no percent format, so the value is scaled and the sign appended by hand: 0.5
    // becomes "50,00%". The Rt side is given the unscaled value.
    for (auto _ : s)
        for (double x : kNumbers)
            benchmark::DoNotOptimize(l.toString(x * 100, 'f', 2) + l.percent());
}
void Rt_FormatCustomNumber(benchmark::State& s)
{
    useBrazil();
    const QString f = QStringLiteral("#,##0.000");
    for (auto _ : s)
        for (double x : kNumbers)
            benchmark::DoNotOptimize(rt::format(rt::Value(x), f));
}
void Qt_FormatCustomNumber(benchmark::State& s)
{
    // Three decimals with grouping match "#,##0.000": 1234.0 gives "1.234,000".
    const QLocale& l = brLocale();
    for (auto _ : s)
        for (double x : kNumbers)
            benchmark::DoNotOptimize(l.toString(x, 'f', 3));
}
// A typed text formatted as currency: reading plus formatting.
void Rt_FormatTextCurrency(benchmark::State& s)
{
    useBrazil();
    const QString f = QStringLiteral("currency");
    // The value holds text, so format() has to read the number before it can write it; the Qt side
    // makes the two calls itself.
    for (auto _ : s)
        for (const QString& t : numberTexts())
            benchmark::DoNotOptimize(rt::format(rt::Value(t), f));
}
void Qt_FormatTextCurrency(benchmark::State& s)
{
    const QLocale& l = brLocale();
    for (auto _ : s)
        for (const QString& t : numberTexts()) {
            bool ok;
            benchmark::DoNotOptimize(l.toCurrencyString(l.toDouble(QStringView(t).trimmed(), &ok), QString(), 2));
        }
}

// ---- date formats
template <const char* Ours, const char* Theirs> void Rt_FormatDate(benchmark::State& s)
{
    useBrazil();
    const QString f = QString::fromLatin1(Ours);
    for (auto _ : s)
        for (double x : kSerials)
            benchmark::DoNotOptimize(rt::format(rt::Value::date(x), f));
}
// Both templates take both patterns, though each uses only its own, so a pair is registered with
// identical arguments.
template <const char* Ours, const char* Theirs> void Qt_FormatDate(benchmark::State& s)
{
    const QLocale& l = brLocale();
    const QString f = QString::fromLatin1(Theirs);
    // Serials become QDateTime before the loop, so only Qt's formatting is timed; the Rt side
    // starts from the serial itself.
    QList<QDateTime> values;
    for (double x : kSerials)
        values << asDateTime(x);
    for (auto _ : s)
        for (const QDateTime& d : values)
            benchmark::DoNotOptimize(l.toString(d, f));
}

// Named arrays, because a string literal cannot be a template argument. Each pair spells one
// format in both notations: the month is mm in ours and MM in Qt's.
constexpr char kDdMmYyyyOurs[] = "dd/mm/yyyy", kDdMmYyyyQt[] = "dd/MM/yyyy";
constexpr char kDdddOurs[] = "dddd", kDdddQt[] = "dddd";
constexpr char kMmmmOurs[] = "mmmm", kMmmmQt[] = "MMMM";
constexpr char kLongTimeOurs[] = "long time", kLongTimeQt[] = "HH:mm:ss";
constexpr char kMediumOurs[] = "medium date", kMediumQt[] = "dd-MMM-yyyy";

} // namespace

// Benchmarks run in the order registered, so keeping each Rt line directly above its Qt partner
// puts the two times side by side in the report.
BENCHMARK(Rt_ToDouble);
BENCHMARK(Qt_ToDouble);
BENCHMARK(Rt_ToDate);
BENCHMARK(Qt_ToDate);
BENCHMARK(Rt_FormatFixed);
BENCHMARK(Qt_FormatFixed);
BENCHMARK(Rt_FormatStandard);
BENCHMARK(Qt_FormatStandard);
BENCHMARK(Rt_FormatCurrency);
BENCHMARK(Qt_FormatCurrency);
BENCHMARK(Rt_FormatPercent);
BENCHMARK(Qt_FormatPercent);
BENCHMARK(Rt_FormatCustomNumber);
BENCHMARK(Qt_FormatCustomNumber);
BENCHMARK(Rt_FormatTextCurrency);
BENCHMARK(Qt_FormatTextCurrency);
// Name() replaces the template expression in the report, leaving names that differ only in the Rt
// or Qt prefix.
BENCHMARK(Rt_FormatDate<kDdMmYyyyOurs, kDdMmYyyyQt>)->Name("Rt_FormatDdMmYyyy");
BENCHMARK(Qt_FormatDate<kDdMmYyyyOurs, kDdMmYyyyQt>)->Name("Qt_FormatDdMmYyyy");
BENCHMARK(Rt_FormatDate<kDdddOurs, kDdddQt>)->Name("Rt_FormatDddd");
BENCHMARK(Qt_FormatDate<kDdddOurs, kDdddQt>)->Name("Qt_FormatDddd");
BENCHMARK(Rt_FormatDate<kMmmmOurs, kMmmmQt>)->Name("Rt_FormatMmmm");
BENCHMARK(Qt_FormatDate<kMmmmOurs, kMmmmQt>)->Name("Qt_FormatMmmm");
BENCHMARK(Rt_FormatDate<kMediumOurs, kMediumQt>)->Name("Rt_FormatMediumDate");
BENCHMARK(Qt_FormatDate<kMediumOurs, kMediumQt>)->Name("Qt_FormatMediumDate");
BENCHMARK(Rt_FormatDate<kLongTimeOurs, kLongTimeQt>)->Name("Rt_FormatLongTime");
BENCHMARK(Qt_FormatDate<kLongTimeOurs, kLongTimeQt>)->Name("Qt_FormatLongTime");

BENCHMARK_MAIN();
