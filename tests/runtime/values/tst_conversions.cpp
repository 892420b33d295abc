/*
 * Checks conversions between text, numbers, dates and Value objects under the pt_BR, en_US and C
 * regional settings. Most tests are table driven: a _data method fills the rows and the method of
 * the same name runs once for each. Conversions report failure by raising, so calls go through
 * errorOf, which turns a raised error into its number, and the result is compared only when no
 * error was expected. The regional setting outlives a test, so each test that reads or writes text
 * selects its own first.
 */
#include "test_support.h"
#include "values/conversions.h"
#include "values/dates.h"
#include "values/format.h"
#include "values/regional_settings.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace {
// These are compared with RuntimeError::Number(); kOk is what errorOf returns when nothing was
// raised.
constexpr int kOk = 0, kOverflow = 6, kMismatch = 13;

// Builds a date serial, with days in the whole part and the time as a fraction of a day:
// 25/12/2006 at 18:00 is 39076 + 0.75.
double at(int y, int m, int d, int hh = 0, int nn = 0, int ss = 0)
{
    // The plain sum holds for days from 0 on. Before that the time counts away from zero, so the
    // row for 29/12/1899 06:00 gives its serial, -1.25, directly.
    return rt::dateSerial(y, m, d) + rt::timeSerial(hh, nn, ss);
}
} // namespace

class TestConversions : public QObject
{
    Q_OBJECT
private slots:
    // In rows that expect an error the 0.0 is only a filler and is not compared.
    void toDouble_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("error");
        const QString br = "pt_BR", us = "en_US", c = "C";
        QTest::newRow("br decimal comma") << br << "2,5" << 2.5 << kOk;
        QTest::newRow("br blanks around") << br << "  2,5 \t" << 2.5 << kOk;
        // A no-break space is trimmed like an ordinary blank.
        QTest::newRow("br no-break space") << br << "\u00a02,5" << 2.5 << kOk;
        QTest::newRow("br minus") << br << "-2,5" << -2.5 << kOk;
        QTest::newRow("br plus") << br << "+3" << 3.0 << kOk;
        // With a dot as the group separator, 1.234,5 is 1234.5. The first group has one to three
        // digits and each later one exactly three.
        QTest::newRow("br thousands") << br << "1.234,5" << 1234.5 << kOk;
        QTest::newRow("br two groups") << br << "-1.234.567" << -1234567.0 << kOk;
        QTest::newRow("br leading zeros") << br << "0012" << 12.0 << kOk;
        QTest::newRow("br fraction only") << br << ",5" << 0.5 << kOk;
        QTest::newRow("br trailing comma") << br << "5," << 5.0 << kOk;
        QTest::newRow("br exponent") << br << "1,5E3" << 1500.0 << kOk;
        QTest::newRow("br exponent minus") << br << "25e-1" << 2.5 << kOk;
        // Too small a magnitude quietly becomes zero, while too large a one raises overflow.
        QTest::newRow("br underflow is zero") << br << "1E-400" << 0.0 << kOk;
        // Four hundred zeros and then a 1 after the comma make 1E-401, far below the smallest
        // double, so the rule must hold without an exponent too.
        QTest::newRow("br underflow written out is zero") << br << "0," + QString(400, u'0') + "1" << 0.0 << kOk;
        QTest::newRow("br overflow written out") << br << "1" + QString(400, u'0') << 0.0 << kOverflow;
        // Here the dot can only separate groups, and a lone 5 is not a group of three digits.
        // Reading it as 25 or as 2.5 would both be wrong.
        QTest::newRow("br dot is not decimal") << br << "2.5" << 0.0 << kMismatch;
        QTest::newRow("br short group") << br << "1.23" << 0.0 << kMismatch;
        // The first group has four digits. The same number is accepted as 1.234.567 or with no
        // dots.
        QTest::newRow("br long first group") << br << "1234.567" << 0.0 << kMismatch;
        QTest::newRow("br group after comma") << br << "1,234.5" << 0.0 << kMismatch;
        QTest::newRow("br empty") << br << "" << 0.0 << kMismatch;
        QTest::newRow("br blanks only") << br << "   " << 0.0 << kMismatch;
        QTest::newRow("br sign alone") << br << "-" << 0.0 << kMismatch;
        QTest::newRow("br plus alone") << br << "+" << 0.0 << kMismatch;
        QTest::newRow("br comma alone") << br << "," << 0.0 << kMismatch;
        QTest::newRow("br dot alone") << br << "." << 0.0 << kMismatch;
        QTest::newRow("br 1-2") << br << "1-2" << 0.0 << kMismatch;
        QTest::newRow("br 2/3") << br << "2/3" << 0.0 << kMismatch;
        QTest::newRow("br inner blank") << br << "1 2" << 0.0 << kMismatch;
        QTest::newRow("br blank after sign") << br << "- 5" << 0.0 << kMismatch;
        QTest::newRow("br trailing sign") << br << "5-" << 0.0 << kMismatch;
        QTest::newRow("br two signs") << br << "--5" << 0.0 << kMismatch;
        QTest::newRow("br letters") << br << "abc" << 0.0 << kMismatch;
        QTest::newRow("br digits then letter") << br << "12a" << 0.0 << kMismatch;
        QTest::newRow("br bare exponent") << br << "1E" << 0.0 << kMismatch;
        QTest::newRow("br exponent sign only") << br << "1E+" << 0.0 << kMismatch;
        // The C library's number parser accepts inf and nan as words, but this conversion must
        // not.
        QTest::newRow("br inf") << br << "inf" << 0.0 << kMismatch;
        QTest::newRow("br nan") << br << "nan" << 0.0 << kMismatch;
        // This is the Arabic-Indic digit three. Unicode classes it as a digit, yet it is refused
        // here.
        QTest::newRow("br arabic-indic digits") << br << "\u0663" << 0.0 << kMismatch;
        QTest::newRow("br too large") << br << "1E400" << 0.0 << kOverflow;
        // Four hundred nines are well-formed but exceed the double range of about 1.8E308, so this
        // is overflow and not a mismatch.
        QTest::newRow("br too large, many digits") << br << QString(400, u'9') << 0.0 << kOverflow;
        QTest::newRow("us decimal point") << us << "2.5" << 2.5 << kOk;
        QTest::newRow("us thousands") << us << "-1,234,567.25" << -1234567.25 << kOk;
        QTest::newRow("us comma is not decimal") << us << "2,5" << 0.0 << kMismatch;
        QTest::newRow("us pt-BR form") << us << "1.234,5" << 0.0 << kMismatch;
        QTest::newRow("C decimal point") << c << "2.5" << 2.5 << kOk;
        // The C setting groups with commas, so 1,234 is 1234, while 2,5 in the last row is an
        // incomplete group.
        QTest::newRow("C thousands") << c << "1,234" << 1234.0 << kOk;
        QTest::newRow("C comma is not decimal") << c << "2,5" << 0.0 << kMismatch;
    }
    void toDouble()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, expected);
        QFETCH(int, error);
        rt::RegionalSettings::set(locale);
        double got = 0;
        QCOMPARE(errorOf([&] { got = rt::toDouble(text); }), error);
        // Compared with ==, because QCOMPARE tolerates a small relative difference between
        // doubles.
        if (error == kOk)
            QVERIFY2(got == expected, qPrintable(QString::number(got, 'g', 17)));
    }

    // The nearest double, ties to even, for texts that no short decimal represents exactly.
    void toDoubleIsCorrectlyRounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("0,1") << "0,1" << 0.1;
        QTest::newRow("2,675") << "2,675" << 2.675;
        // 9007199254740993 is 2^53 + 1, halfway between the neighbouring doubles ending in 992 and
        // 994. The tie goes to 992, whose last mantissa bit is even.
        QTest::newRow("tie to even") << "9.007.199.254.740.993" << 9007199254740992.0;
        // The tiny fraction lifts the value above the halfway point, so the result must be 994. A
        // reader that drops digits after the seventeenth would give 992.
        QTest::newRow("above the tie") << "9007199254740993,0000001" << 9007199254740994.0;
        // The smallest positive double; flushing subnormal values to zero would fail this row.
        QTest::newRow("smallest subnormal") << "4,9406564584124654E-324" << 4.9406564584124654e-324;
        QTest::newRow("largest") << "1,7976931348623157E308" << 1.7976931348623157e308;
    }
    void toDoubleIsCorrectlyRounded()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        rt::RegionalSettings::set("pt_BR");
        QVERIFY(rt::toDouble(text) == expected);
    }

    void toSingle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("expected");
        QTest::addColumn<int>("error");
        QTest::newRow("10,5") << "10,5" << 10.5f << kOk;
        QTest::newRow("12") << "12" << 12.0f << kOk;
        // Read straight to single: through a double it would round twice and give 1.
        QTest::newRow("no double rounding") << "1,00000005960464477539062500001" << 1.00000011920928955078125f << kOk;
        QTest::newRow("largest") << "3,4E38" << 3.4e38f << kOk;
        // 1E39 is an ordinary double but exceeds the largest single, about 3.4E38, so the range
        // that counts is the target's.
        QTest::newRow("too large") << "1E39" << 0.0f << kOverflow;
        QTest::newRow("letter") << "a" << 0.0f << kMismatch;
        QTest::newRow("empty") << "" << 0.0f << kMismatch;
    }
    void toSingle()
    {
        QFETCH(QString, text);
        QFETCH(float, expected);
        QFETCH(int, error);
        rt::RegionalSettings::set("pt_BR");
        float got = 0;
        QCOMPARE(errorOf([&] { got = rt::toSingle(text); }), error);
        if (error == kOk)
            QVERIFY(got == expected);
    }

    void toSingleFromNumber()
    {
        QCOMPARE(rt::toSingle(2.5), 2.5f);
        QCOMPARE(rt::toSingle(-3.4028235e38), -3.4028235e38f); // rounds to the largest single
        // The number overload applies the same single range to both signs and raises instead of
        // giving an infinity.
        QCOMPARE(errorOf([] { rt::toSingle(1e39); }), kOverflow);
        QCOMPARE(errorOf([] { rt::toSingle(-1e300); }), kOverflow);
    }

    // Text is rounded to the nearest whole number, with halves going to the even neighbour, and
    // the 16-bit range applies to the rounded result.
    void toInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("error");
        QTest::newRow("0,5 to even 0") << "0,5" << 0 << kOk;
        QTest::newRow("1,5 to even 2") << "1,5" << 2 << kOk;
        QTest::newRow("2,5 to even 2") << "2,5" << 2 << kOk;
        QTest::newRow("-0,5 to even 0") << "-0,5" << 0 << kOk;
        QTest::newRow("-1,5 to even -2") << "-1,5" << -2 << kOk;
        QTest::newRow("2,51 up") << "2,51" << 3 << kOk;
        QTest::newRow("2,49 down") << "2,49" << 2 << kOk;
        QTest::newRow("586") << "586" << 586 << kOk;
        QTest::newRow("leading zeros") << "0586" << 586 << kOk;
        // Both 585,5 and 586,5 give 586, because it is the even neighbour of each.
        QTest::newRow("585,5 to even 586") << "585,5" << 586 << kOk;
        QTest::newRow("586,5 to even 586") << "586,5" << 586 << kOk;
        QTest::newRow("max") << "32767" << 32767 << kOk;
        QTest::newRow("max plus fraction") << "32767,4" << 32767 << kOk;
        // The half rounds to the even 32768, one past the maximum, whereas 32767,4 rounds down and
        // fits.
        QTest::newRow("rounds past max") << "32767,5" << 0 << kOverflow;
        QTest::newRow("min") << "-32768" << -32768 << kOk;
        // This lies below the minimum as typed, but the half rounds to the even -32768, which
        // fits. Checking the range before rounding would refuse it.
        QTest::newRow("min minus half to even") << "-32768,5" << -32768 << kOk;
        QTest::newRow("below min") << "-32769" << 0 << kOverflow;
        // Under pt_BR this is forty thousand, not forty.
        QTest::newRow("far beyond") << "40.000" << 0 << kOverflow;
        // The value does not even fit a double, yet the caller sees the same overflow number as
        // for 40.000.
        QTest::newRow("beyond double") << "1E400" << 0 << kOverflow;
        QTest::newRow("not a number") << "abc" << 0 << kMismatch;
        QTest::newRow("empty") << "" << 0 << kMismatch;
    }
    void toInteger()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QFETCH(int, error);
        rt::RegionalSettings::set("pt_BR");
        qint16 got = 0;
        QCOMPARE(errorOf([&] { got = rt::toInteger(text); }), error);
        if (error == kOk)
            QCOMPARE(int(got), expected);
    }

    void toIntegerFromNumber()
    {
        // Infinity and NaN are already numbers, so they raise overflow and not a mismatch.
        QCOMPARE(errorOf([] { rt::toInteger(qQNaN()); }), kOverflow);
        QCOMPARE(errorOf([] { rt::toInteger(qInf()); }), kOverflow);
        QCOMPARE(int(rt::toInteger(-2.5)), -2);
    }

    // Follows the same half-to-even rule as toInteger, with the 32-bit range: 2,5 gives 2 and 3,5
    // gives 4.
    void toLong_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<int>("error");
        QTest::newRow("2,5") << "2,5" << qint64(2) << kOk;
        QTest::newRow("3,5") << "3,5" << qint64(4) << kOk;
        QTest::newRow("max") << "2147483647" << qint64(2147483647) << kOk;
        // One past 2^31 - 1; this must raise overflow and not wrap round to -2147483648.
        QTest::newRow("past max") << "2147483648" << qint64(0) << kOverflow;
        QTest::newRow("min") << "-2.147.483.648" << qint64(-2147483648LL) << kOk;
        QTest::newRow("below min") << "-2147483649" << qint64(0) << kOverflow;
        QTest::newRow("not a number") << "x" << qint64(0) << kMismatch;
    }
    void toLong()
    {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        QFETCH(int, error);
        rt::RegionalSettings::set("pt_BR");
        qint32 got = 0;
        QCOMPARE(errorOf([&] { got = rt::toLong(text); }), error);
        if (error == kOk)
            QCOMPARE(qint64(got), expected);
    }

    // Serials count days from 30/12/1899, which is 0, so 25/12/2006 is 39076. The regional setting
    // decides the order of day, month and year.
    void toDate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("error");
        const QString br = "pt_BR", us = "en_US", c = "C";
        QTest::newRow("br d/m/y") << br << "25/12/2006" << 39076.0 << kOk;
        QTest::newRow("br d-m-y") << br << "25-12-2006" << 39076.0 << kOk;
        QTest::newRow("br d.m.y") << br << "25.12.2006" << 39076.0 << kOk;
        QTest::newRow("br one-digit parts") << br << "5/1/2006" << at(2006, 1, 5) << kOk;
        QTest::newRow("br blanks around") << br << "  25/12/2006 " << 39076.0 << kOk;
        QTest::newRow("br two-digit year") << br << "25/12/06" << 39076.0 << kOk;
        // Two-digit years up to 29 fall in the 2000s and those from 30 on in the 1900s; this row
        // and the next pin the boundary.
        QTest::newRow("br year 29 is 2029") << br << "1/2/29" << at(2029, 2, 1) << kOk;
        QTest::newRow("br year 30 is 1930") << br << "1/2/30" << at(1930, 2, 1) << kOk;
        QTest::newRow("br month name") << br << "25/dez/2006" << 39076.0 << kOk;
        QTest::newRow("br long month name") << br << "25-Dezembro-2006" << 39076.0 << kOk;
        // A short month name may carry its abbreviation dot before the separator.
        QTest::newRow("br abbreviated month") << br << "25/dez./2006" << 39076.0 << kOk;
        QTest::newRow("br abbreviated month, dashes") << br << "25-dez.-2006" << 39076.0 << kOk;
        // The first dot after dez ends the abbreviation and the second one is the separator.
        QTest::newRow("br abbreviated month, dots") << br << "25.dez..2006" << 39076.0 << kOk;
        QTest::newRow("br month name, dots") << br << "25.dez.2006" << 39076.0 << kOk;
        // A first part of three or four digits is taken as the year, even where the regional order
        // starts with the day.
        QTest::newRow("br year first") << br << "2006-12-25" << 39076.0 << kOk;
        QTest::newRow("br three-digit year first") << br << "999-12-25" << at(999, 12, 25) << kOk;
        QTest::newRow("br with time") << br << "25/12/2006 14:30" << at(2006, 12, 25, 14, 30) << kOk;
        QTest::newRow("br with seconds") << br << "25/12/2006 14:30:15" << at(2006, 12, 25, 14, 30, 15) << kOk;
        QTest::newRow("br with PM") << br << "25/12/2006 2:30 PM" << at(2006, 12, 25, 14, 30) << kOk;
        QTest::newRow("br time alone") << br << "14:30" << rt::timeSerial(14, 30, 0) << kOk;
        // On the 12-hour clock 12 AM is hour 0, giving 0.0, and 12 PM is noon, giving 0.5.
        QTest::newRow("br 12 AM") << br << "12:00 AM" << 0.0 << kOk;
        QTest::newRow("br 12 PM") << br << "12:00:00 pm" << 0.5 << kOk;
        QTest::newRow("br hour and designator") << br << "3 PM" << rt::timeSerial(15, 0, 0) << kOk;
        // Two digits at most to each part of a time.
        QTest::newRow("br three-digit seconds") << br << "14:30:005" << 0.0 << kMismatch;
        QTest::newRow("br three-digit minutes") << br << "14:030" << 0.0 << kMismatch;
        QTest::newRow("br three-digit hour") << br << "014:30" << 0.0 << kMismatch;
        // Text that is just a number is taken as a serial, with the regional decimal and group
        // separators.
        QTest::newRow("br plain number is days") << br << "30" << 30.0 << kOk;
        QTest::newRow("br fraction of days") << br << "2,5" << 2.5 << kOk;
        QTest::newRow("br negative days") << br << "-1" << -1.0 << kOk;
        QTest::newRow("br thousands days") << br << "1.234.567" << 1234567.0 << kOk;
        QTest::newRow("br leap day") << br << "29/02/2000" << at(2000, 2, 29) << kOk;
        QTest::newRow("br first day") << br << "01/01/100" << -657434.0 << kOk;
        QTest::newRow("br last day") << br << "31/12/9999" << 2958465.0 << kOk;
        QTest::newRow("br the year after 9999") << br << "01/01/10000" << 0.0 << kMismatch;
        // Day -1 is 29/12/1899 and 06:00 is a quarter of a day, counted away from zero: -1.25.
        // Adding them would give -0.75, which is a time on day 0.
        QTest::newRow("br before 1899") << br << "29/12/1899 06:00" << -1.25 << kOk;
        QTest::newRow("br no such day") << br << "31/02/2006" << 0.0 << kMismatch;
        // A century year is a leap year only when divisible by 400: 1900 is not, while 1600 and
        // 2000 are.
        QTest::newRow("br not leap") << br << "29/02/1900" << 0.0 << kMismatch;
        QTest::newRow("br leap 2004") << br << "29/02/2004" << at(2004, 2, 29) << kOk;
        QTest::newRow("br not leap 2005") << br << "29/02/2005" << 0.0 << kMismatch;
        QTest::newRow("br leap 1600") << br << "29/02/1600" << at(1600, 2, 29) << kOk;
        QTest::newRow("br leap February has 29 days only") << br << "30/02/2000" << 0.0 << kMismatch;
        QTest::newRow("br 30 April is the last") << br << "31/04/2006" << 0.0 << kMismatch;
        // Every month's last day, and the day after it that does not exist.
        for (int m = 1; m <= 12; ++m) {
            // 2006 is not a leap year, so February contributes 28 as valid and 29 as a mismatch.
            const int last = QDate(2006, m, 1).daysInMonth();
            // The month number in the name keeps the generated rows distinguishable in the test
            // output.
            QTest::addRow("br last day of month %d", m)
                << br << u"%1/%2/2006"_qs.arg(last).arg(m) << at(2006, m, last) << kOk;
            QTest::addRow("br day after month %d", m)
                << br << u"%1/%2/2006"_qs.arg(last + 1).arg(m) << 0.0 << kMismatch;
        }
        QTest::newRow("br zeros") << br << "00/00/0000" << 0.0 << kMismatch;
        QTest::newRow("br month name as the day") << br << "dez/12/2006" << 0.0 << kMismatch;
        QTest::newRow("br month name as the year") << br << "25/12/dez" << 0.0 << kMismatch;
        QTest::newRow("br three-digit month") << br << "25/012/2006" << 0.0 << kMismatch;
        QTest::newRow("br year first, three-digit day") << br << "2006-12-025" << 0.0 << kMismatch;
        // An input mask left blank or half filled holds underscores, which are a mismatch and not
        // an empty date.
        QTest::newRow("br mask prompts") << br << "__/__/____" << 0.0 << kMismatch;
        QTest::newRow("br partly typed") << br << "25/1_/____" << 0.0 << kMismatch;
        QTest::newRow("br month 13") << br << "12/13/2006" << 0.0 << kMismatch;
        // There is no fallback to another order: 25 cannot be a month, so the text is refused even
        // though en_US would accept it.
        QTest::newRow("br US order") << br << "12/25/2006" << 0.0 << kMismatch;
        QTest::newRow("br day and month only") << br << "25/12" << 0.0 << kMismatch;
        QTest::newRow("br four parts") << br << "25/12/2006/1" << 0.0 << kMismatch;
        // Both separators of a date must be the same character.
        QTest::newRow("br mixed separators") << br << "25/12-2006" << 0.0 << kMismatch;
        QTest::newRow("br hour 25") << br << "25/12/2006 25:00" << 0.0 << kMismatch;
        QTest::newRow("br hour 24") << br << "24:00" << 0.0 << kMismatch;
        QTest::newRow("br last second of the day") << br << "23:59:59" << rt::timeSerial(23, 59, 59) << kOk;
        QTest::newRow("br minute 60") << br << "25/12/2006 14:60" << 0.0 << kMismatch;
        QTest::newRow("br 13 PM") << br << "13:00 PM" << 0.0 << kMismatch;
        QTest::newRow("br time glued to date") << br << "25/12/200614:30" << 0.0 << kMismatch;
        QTest::newRow("br trailing text") << br << "25/12/2006 x" << 0.0 << kMismatch;
        QTest::newRow("br unknown month") << br << "25/xyz/2006" << 0.0 << kMismatch;
        QTest::newRow("br letters") << br << "abc" << 0.0 << kMismatch;
        QTest::newRow("br empty") << br << "" << 0.0 << kMismatch;
        // Four digits are taken literally, so this is the year 99 and not 1999. It is a proper
        // date before the first supported year, 100, hence overflow.
        QTest::newRow("br year 99 written in full") << br << "01/01/0099" << 0.0 << kOverflow;
        // A plain number past 2958465, the last day, is out of range and not malformed, so it
        // raises overflow; the next row does the same below -657434.
        QTest::newRow("br days beyond 9999") << br << "3000000" << 0.0 << kOverflow;
        QTest::newRow("br days before 100") << br << "-700000" << 0.0 << kOverflow;
        QTest::newRow("us m/d/y") << us << "12/25/2006" << 39076.0 << kOk;
        QTest::newRow("us with time") << us << "12/25/2006 2:30:00 PM" << at(2006, 12, 25, 14, 30) << kOk;
        QTest::newRow("us short month") << us << "Dec-25-2006" << 39076.0 << kOk;
        QTest::newRow("us year first") << us << "2006-12-25" << 39076.0 << kOk;
        QTest::newRow("us fraction of days") << us << "2.5" << 2.5 << kOk;
        QTest::newRow("us pt-BR order") << us << "25/12/2006" << 0.0 << kMismatch;
        QTest::newRow("C y-m-d") << c << "2006-12-25" << 39076.0 << kOk;
        QTest::newRow("C y/m/d with time") << c << "2006/12/25 18:00" << 39076.75 << kOk;
        // With the year first in the regional order, a two-digit 06 is expanded to 2006.
        QTest::newRow("C two-digit year first") << c << "06-12-25" << 39076.0 << kOk;
        QTest::newRow("C d/m/y") << c << "25/12/2006" << 0.0 << kMismatch;
    }
    void toDate()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, expected);
        QFETCH(int, error);
        rt::RegionalSettings::set(locale);
        double got = 0;
        QCOMPARE(errorOf([&] { got = rt::toDate(text); }), error);
        // Times are fractions of a day whose last bits may depend on how they were summed. The
        // tolerance of 1e-9 days is under a tenth of a millisecond.
        if (error == kOk)
            QVERIFY2(std::fabs(got - expected) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
        // The non-throwing form agrees.
        double tried = 0;
        // It must return false for mismatch and overflow alike; the value it stores is not
        // compared here.
        QCOMPARE(rt::tryToDate(text, tried), error == kOk);
    }

    // clang-format off
    void numberToText_data()
    {
        // The signed form keeps a place for the sign: a blank before numbers that are not
        // negative, a minus before the others.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("signedText");
        const QString br = "pt_BR", us = "en_US";
        QTest::newRow("br fraction") << br << 2.5 << "2,5" << " 2,5";
        QTest::newRow("br whole") << br << 36.0 << "36" << " 36";
        QTest::newRow("br zero") << br << 0.0 << "0" << " 0";
        // Negative zero compares equal to zero and must not show a minus.
        QTest::newRow("br negative zero") << br << -0.0 << "0" << " 0";
        QTest::newRow("br negative") << br << -2.5 << "-2,5" << "-2,5";
        QTest::newRow("br no grouping") << br << 1234.5 << "1234,5" << " 1234,5";
        // The sum is really 0.30000000000000004. Fifteen significant digits round that away, and
        // trailing zeros are dropped.
        QTest::newRow("br 15 digits") << br << 0.1 + 0.2 << "0,3" << " 0,3";
        QTest::newRow("br third") << br << 1.0 / 3 << "0,333333333333333" << " 0,333333333333333";
        QTest::newRow("br large whole") << br << 123456789012345.0 << "123456789012345" << " 123456789012345";
        // 1e15 needs sixteen digits, one more than the limit, so it takes the exponent form, while
        // the fifteen-digit row above stays plain.
        QTest::newRow("br exponent form") << br << 1e15 << "1E+15" << " 1E+15";
        QTest::newRow("br exponent mantissa") << br << -2.5e20 << "-2,5E+20" << "-2,5E+20";
        QTest::newRow("br small") << br << 0.0001 << "0,0001" << " 0,0001";
        // Below 0.0001 the exponent form takes over, with at least two exponent digits.
        QTest::newRow("br smaller") << br << 0.00001 << "1E-05" << " 1E-05";
        // The largest double is about 1.7976931348623157E308. Rounding to fifteen digits would end
        // in 232, a number too large to read back, so the expected text ends in 231.
        QTest::newRow("br largest") << br << std::numeric_limits<double>::max() << "1,79769313486231E+308"
                                    << " 1,79769313486231E+308";
        QTest::newRow("br largest negative") << br << -std::numeric_limits<double>::max() << "-1,79769313486231E+308"
                                             << "-1,79769313486231E+308";
        QTest::newRow("us fraction") << us << 2.5 << "2.5" << " 2.5";
        QTest::newRow("C fraction") << "C" << -0.75 << "-0.75" << "-0.75";
    }
    // clang-format on
    void numberToText()
    {
        QFETCH(QString, locale);
        QFETCH(double, number);
        QFETCH(QString, plain);
        QFETCH(QString, signedText);
        rt::RegionalSettings::set(locale);
        QCOMPARE(rt::toText(number), plain);
        // The overload for Value must give the same text as the one for a plain double.
        QCOMPARE(rt::toText(rt::Value(number)), plain);
        QCOMPARE(rt::toSignedText(number), signedText);
    }

    // A number past the double's range (a product that overflowed) has no text: overflow.
    void nonFiniteNumberToText()
    {
        rt::RegionalSettings::set("pt_BR");
        // The product overflows to infinity before the conversion sees it, as a runtime
        // calculation would.
        for (double x : {qInf(), -qInf(), qQNaN(), 1e200 * 1e200}) {
            QCOMPARE(errorOf([&] { rt::toText(x); }), kOverflow);
            QCOMPARE(errorOf([&] { rt::toText(rt::Value(x)); }), kOverflow);
            QCOMPARE(errorOf([&] { rt::toSignedText(x); }), kOverflow);
        }
    }

    // A number written by toText reads back to the same text.
    void numberTextRoundTrip()
    {
        for (const char* locale : {"pt_BR", "en_US", "C"}) {
            rt::RegionalSettings::set(locale);
            // Texts are compared, not doubles, because fifteen digits do not identify every
            // double: 1/7 reads back as a slightly different number with the same text. The two
            // values near the limit also check that their text stays readable.
            for (double x : {2.5, -1234.125, 1e-7, 6.02e23, 1.0 / 7, std::numeric_limits<double>::max(),
                             -1.7976931348623155e308, 5e-324})
                QCOMPARE(rt::toText(rt::toDouble(rt::toText(x))), rt::toText(x));
        }
    }

    // Numbers of a few digits take a short way in and out; the toolkit's reading and the C
    // library's "%.15g", written independently, say what each must give. Each decimal is tried
    // with the doubles on either side of it, which no short decimal reads as.
    void shortDecimalsAgreeWithTheGeneralConversions()
    {
        rt::RegionalSettings::set("C");
        // snprintf follows the C library's numeric locale, and a decimal comma there would make
        // the expected texts wrong.
        std::setlocale(LC_NUMERIC, "C");
        const QLocale c = QLocale::c();
        // The fixed seed gives the same numbers on each run, so a failure can be reproduced.
        std::mt19937_64 random(20261226);
        int checked = 0;
        for (int n = 0; n < 20000; ++n) {
            // Draws up to seventeen digits and divides the surplus away: with digits at 3,
            // fourteen divisions by ten leave at most three. Short and long numbers thus both
            // occur often.
            const int digits = 1 + int(random() % 17);
            quint64 whole = random() % 100000000000000000ull;
            for (int k = digits; k < 17; ++k)
                whole /= 10;
            const int places = int(random() % 21);
            // Zeros on the left guarantee a digit before the point: 25 with four places becomes
            // 00025 and then 0.0025.
            const QString text = QString::number(whole).rightJustified(places + 1, u'0');
            const QString plain = places ? text.left(text.size() - places) + u'.' + text.right(places) : text;
            // Read as typed, with an exponent, and as the toolkit reads it.
            const double read = c.toDouble(plain);
            QVERIFY2(rt::toDouble(plain) == read, qPrintable(plain));
            QVERIFY2(rt::toDouble(plain + QStringLiteral("e-3")) == c.toDouble(plain + QStringLiteral("e-3")),
                     qPrintable(plain));
            // A large exponent, like the small negative one above, moves the decimal scale away
            // from what the digits alone suggest.
            QVERIFY2(rt::toDouble(plain + QStringLiteral("e25")) == c.toDouble(plain + QStringLiteral("e25")),
                     qPrintable(plain));
            if (read == 0)
                continue;
            for (double x : {read, std::nextafter(read, 0.0), std::nextafter(read, 1e300), -read}) {
                // Within these limits "%.15g" writes plain decimals. Beyond them its exponent form
                // is spelt with a small e, unlike toText.
                if (std::fabs(x) < 1e-4 || std::fabs(x) >= 1e15)
                    continue; // written with an exponent: no short way there
                char written[40];
                std::snprintf(written, sizeof written, "%.15g", x);
                const QString expected = QString::fromLatin1(written);
                // The format pattern below has fifteen decimal places, enough for fifteen
                // significant digits only from 0.1 up; a number such as 0.0123 could need sixteen.
                QCOMPARE(rt::toText(x), expected);
                // The digits a format rounds are the same.
                if (std::fabs(x) >= 0.1)
                    QCOMPARE(rt::format(rt::Value(x), "0.###############"), expected);
                ++checked;
            }
        }
        // Guards against a run that passes because nearly everything was skipped: of at most 80000
        // candidates, more than half must have been compared.
        QVERIFY(checked > 40000);
    }

    void valueToText_data()
    {
        QTest::addColumn<QString>("locale");
        // The kind travels as an int and is cast back in the test, so the enum need not be
        // registered as a test data type.
        QTest::addColumn<int>("kind"); // Value::Kind
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("expected");
        const QString br = "pt_BR", us = "en_US", c = "C";
        const int D = int(rt::Value::Kind::Date), B = int(rt::Value::Kind::Boolean), E = int(rt::Value::Kind::Empty);
        QTest::newRow("br date at midnight") << br << D << 39076.0 << "25/12/2006";
        QTest::newRow("br date and time") << br << D << 39076.75 << "25/12/2006 18:00:00";
        QTest::newRow("br time alone") << br << D << 0.5 << "12:00:00";
        QTest::newRow("br elapsed time") << br << D << 65 / 86400.0 << "00:01:05";
        QTest::newRow("br serial 0") << br << D << 0.0 << "00:00:00";
        // The whole part is 0, so only a time is written, and it comes from the size of the
        // fraction: a quarter of a day is 06:00.
        QTest::newRow("br date part 0, negative") << br << D << -0.25 << "06:00:00";
        QTest::newRow("br before 1899") << br << D << -1.25 << "29/12/1899 06:00:00";
        QTest::newRow("br day 1") << br << D << 1.0 << "31/12/1899";
        // Just under half a second rounds down to midnight, and a date at midnight is written
        // without a time.
        QTest::newRow("br rounds to the second") << br << D << 39076.0 + 0.4999 / 86400 << "25/12/2006";
        // 86399.6 seconds round up to 86400, a full day, so the date moves on and the time
        // disappears.
        QTest::newRow("br carries into next day") << br << D << 39076.0 + 86399.6 / 86400 << "26/12/2006";
        QTest::newRow("br first day") << br << D << -657434.0 << "01/01/0100";
        // The last instant rounds to its last second, never to a day that does not exist.
        QTest::newRow("br last instant") << br << D << 2958465.999999 << "31/12/9999 23:59:59";
        // True is stored as -1, and the test builds the Boolean from any nonzero number.
        QTest::newRow("br true") << br << B << -1.0 << "Verdadeiro";
        QTest::newRow("br false") << br << B << 0.0 << "Falso";
        QTest::newRow("br empty") << br << E << 0.0 << "";
        QTest::newRow("us date and time") << us << D << 39076.75 << "12/25/2006 6:00:00 PM";
        QTest::newRow("us time alone") << us << D << 0.5 << "12:00:00 PM";
        // Hour 0 is written as 12 AM on the 12-hour clock, so an elapsed time of 65 seconds reads
        // 12:01:05 AM.
        QTest::newRow("us elapsed time") << us << D << 65 / 86400.0 << "12:01:05 AM";
        QTest::newRow("us true") << us << B << -1.0 << "True";
        QTest::newRow("C date and time") << c << D << 39076.75 << "2006-12-25 18:00:00";
        QTest::newRow("C time alone") << c << D << 0.75 << "18:00:00";
    }
    void valueToText()
    {
        QFETCH(QString, locale);
        QFETCH(int, kind);
        QFETCH(double, number);
        QFETCH(QString, expected);
        rt::RegionalSettings::set(locale);
        rt::Value v;
        // Kind Empty takes the default branch and leaves the value as constructed, which is empty.
        switch (rt::Value::Kind(kind)) {
        case rt::Value::Kind::Date: v = rt::Value::date(number); break;
        case rt::Value::Kind::Boolean: v = rt::Value::boolean(number != 0); break;
        default: break;
        }
        QCOMPARE(rt::toText(v), expected);
        QCOMPARE(v.toText(), expected);
    }

    // A number taken as a date: from the first day to the last instant of 31/12/9999, not beyond.
    void numbersAsDates_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("error");
        QTest::newRow("last day") << 2958465.0 << kOk;
        // The upper limit is the end of the last day, so a fraction after 2958465 is still valid
        // and 2958466 is not.
        QTest::newRow("late on the last day") << 2958465.99 << kOk;
        QTest::newRow("the day after the last") << 2958466.0 << kOverflow;
        QTest::newRow("first day") << -657434.0 << kOk;
        QTest::newRow("the day before the first") << -657435.0 << kOverflow;
    }
    void numbersAsDates()
    {
        QFETCH(double, number);
        QFETCH(int, error);
        QCOMPARE(errorOf([&] { rt::toDate(number); }), error);
    }

    void dateOutOfRangeToText()
    {
        rt::RegionalSettings::set("pt_BR");
        // NaN is neither below nor above a limit in a comparison, so it is tried beside the values
        // just outside the range.
        for (double x : {2958466.0, -657435.0, qQNaN(), qInf()})
            QCOMPARE(errorOf([&] { rt::toText(rt::Value::date(x)); }), kOverflow);
    }

    void valueToNumber()
    {
        rt::RegionalSettings::set("pt_BR");
        // Text held in a Value is read with the regional setting, so the comma is the decimal sign
        // here.
        QCOMPARE(rt::Value(u"2,5").toNumber(), 2.5);
        QCOMPARE(rt::Value(QStringLiteral("12")).toNumber() * rt::Value(u"3").toNumber(), 36.0);
        // Empty text is a mismatch, unlike an empty Value, which counts as 0 further down.
        QCOMPARE(errorOf([] { rt::Value(u"").toNumber(); }), kMismatch);
        QCOMPARE(rt::Value::boolean(true).toNumber(), -1.0);
        // A date gives its serial unchanged, including the fraction for the time.
        QCOMPARE(rt::Value::date(39076.5).toNumber(), 39076.5);
        QCOMPARE(rt::Value().toNumber(), 0.0);
        QCOMPARE(rt::Value(7).kind(), rt::Value::Kind::Number);
        QVERIFY(rt::Value().isEmpty());
        QCOMPARE(rt::toText(rt::Value(u"texto")), QStringLiteral("texto"));
    }

    void errorsCarryDescriptions()
    {
        rt::RegionalSettings::set("pt_BR");
        // Written with try and catch because errorOf keeps the number and drops the description.
        // QFAIL reports the case where nothing is raised.
        try {
            rt::toDouble(QStringLiteral("abc"));
            QFAIL("no error");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.Number(), kMismatch);
            QCOMPARE(e.Description(), QStringLiteral("Tipos incompatíveis"));
        }
        try {
            // The text is a valid number but exceeds 32767, so the error is overflow and not a
            // mismatch.
            rt::toInteger(QStringLiteral("40000"));
            QFAIL("no error");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.Number(), kOverflow);
            QCOMPARE(e.Description(), QStringLiteral("Estouro de capacidade"));
        }
    }
};

// Runs without a GUI application object, so the conversions can be tested where there is no
// display.
QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
