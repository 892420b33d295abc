/*
 * Checks rt::format, which turns a value and a format text into the text shown, against tables of
 * locale, value, format and expected text. Each table slot hands over to check(), which switches
 * the regional settings to the row's locale before formatting, so a row does not depend on the one
 * before it. Typed text is first read as a number or a date and comes back unchanged when that
 * fails, whereas a numeric value outside the range of dates raises error 6 under a date format,
 * which overflow() tests apart.
 */
#include "test_support.h"
#include "values/conversions.h"
#include "values/dates.h"
#include "values/format.h"
#include "values/regional_settings.h"

namespace {
const double kChristmas = 39076.0;                                               // 25/12/2006, a Monday
// 14:05:09 is 50709 seconds, so the fraction is 50709 / 86400, about 0.587. Hour, minute and
// second all differ, so parts that were swapped would show in the result.
const double kChristmasAfternoon = 39076.0 + (14 * 3600 + 5 * 60 + 9) / 86400.0; // 14:05:09
} // namespace

// addColumn and QFETCH carry rt::Value through Qt's meta-type system, so this declaration stands
// at global scope, ahead of the class that uses it.
Q_DECLARE_METATYPE(rt::Value)

class TestFormat : public QObject
{
    Q_OBJECT
private slots:
    // The four named number formats, as the number-format program passes them.
    // clang-format off
    void namedNumbers_data()
    {
        // QFETCH in check() finds the columns by name and type, so these four must stay the same
        // in each table that ends in check().
        QTest::addColumn<QString>("locale");
        QTest::addColumn<rt::Value>("value");
        QTest::addColumn<QString>("formatText");
        QTest::addColumn<QString>("expected");
        const QString br = "pt_BR", us = "en_US", c = "C";
        const rt::Value n1234(1234);
        QTest::newRow("br currency") << br << n1234 << "currency" << "R$ 1.234,00";
        QTest::newRow("br fixed") << br << n1234 << "fixed" << "1234,00";
        QTest::newRow("br standard") << br << n1234 << "standard" << "1.234,00";
        // Percent multiplies by 100 and, like fixed, does not group: 1234 gives 123400, not
        // 123.400.
        QTest::newRow("br percent") << br << n1234 << "percent" << "123400,00%";
        QTest::newRow("us currency") << us << n1234 << "currency" << "$1,234.00";
        QTest::newRow("us fixed") << us << n1234 << "fixed" << "1234.00";
        QTest::newRow("us standard") << us << n1234 << "standard" << "1,234.00";
        QTest::newRow("us percent") << us << n1234 << "percent" << "123400.00%";
        // The C locale belongs to no country, so the generic currency sign U+00A4 stands in front
        // of the number.
        QTest::newRow("C currency") << c << n1234 << "currency" << "\u00a41,234.00";
        QTest::newRow("C standard") << c << n1234 << "standard" << "1,234.00";
        QTest::newRow("any case") << br << n1234 << "CurRency" << "R$ 1.234,00";
        QTest::newRow("upper case") << br << n1234 << "FIXED" << "1234,00";
        // The minus goes before the currency sign, not between it and the digits.
        QTest::newRow("br negative currency") << br << rt::Value(-1234.5) << "currency" << "-R$ 1.234,50";
        QTest::newRow("us negative currency") << us << rt::Value(-1234.5) << "currency" << "-$1,234.50";
        // The sign is settled after rounding: -0.001 is shown as zero, so no minus is left.
        QTest::newRow("negative rounding to zero") << br << rt::Value(-0.001) << "fixed" << "0,00";
        // The double nearest to 2.675 lies slightly below it, so rounding the binary value would
        // give 2,67. Rounding has to work on the decimal digits 2675 to reach 2,68.
        QTest::newRow("half up on the shown digits") << br << rt::Value(2.675) << "fixed" << "2,68";
        QTest::newRow("half away from zero") << br << rt::Value(-0.125) << "fixed" << "-0,13";
        QTest::newRow("below one") << br << rt::Value(0.5) << "standard" << "0,50";
        QTest::newRow("large standard") << br << rt::Value(1e20) << "standard" << "100.000.000.000.000.000.000,00";
        // Grouping comes after rounding: 999.999 becomes 1000.00, and only then needs a thousands
        // separator.
        QTest::newRow("rounding carries") << br << rt::Value(999.999) << "standard" << "1.000,00";
        QTest::newRow("small percent") << br << rt::Value(0.07) << "percent" << "7,00%";
        QTest::newRow("general number") << br << rt::Value(1234.5) << "general number" << "1234,5";
        QTest::newRow("scientific") << br << rt::Value(1234) << "scientific" << "1,23E+03";
        // A text is read as the runtime reads it.
        QTest::newRow("text 1234") << br << rt::Value(u"1234") << "currency" << "R$ 1.234,00";
        QTest::newRow("text with comma") << br << rt::Value(u"2,5") << "fixed" << "2,50";
        QTest::newRow("text with thousands") << br << rt::Value(u" 1.234,5 ") << "standard" << "1.234,50";
        // A text that reads as a date counts as its serial, even under a number format.
        QTest::newRow("text date as number") << br << rt::Value(u"25/12/2006") << "fixed" << "39076,00";
        // The text comes back whole, with no error and no currency sign; the leading 12 is not
        // used on its own.
        QTest::newRow("unreadable text unchanged") << br << rt::Value(u"12a") << "currency" << "12a";
        QTest::newRow("empty text unchanged") << br << rt::Value(u"") << "percent" << "";
        QTest::newRow("lone comma unchanged") << br << rt::Value(u",") << "standard" << ",";
        // In en_US the comma groups thousands, and 2,5 is not a proper group. The text is taken
        // neither as 2.5 nor as 25, but returned as typed.
        QTest::newRow("us text in pt-BR form") << us << rt::Value(u"2,5") << "fixed" << "2,5";
        QTest::newRow("date value as number") << br << rt::Value::date(kChristmas) << "standard" << "39.076,00";
        // A true value counts as -1 when a number is asked for.
        QTest::newRow("truth value") << br << rt::Value::boolean(true) << "fixed" << "-1,00";
    }
    // clang-format on
    void namedNumbers() { check(); }

    // The four date formats of the date-format program, on what a person types.
    // clang-format off
    void dateProgram_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<rt::Value>("value");
        QTest::addColumn<QString>("formatText");
        QTest::addColumn<QString>("expected");
        const QString br = "pt_BR", us = "en_US";
        // The same day in the order of each locale. The row's locale decides how the text is read;
        // the format decides only how it is shown.
        const rt::Value brTyped(u"25/12/2006"), usTyped(u"12/25/2006");
        QTest::newRow("br dddd") << br << brTyped << "dddd" << "segunda-feira";
        QTest::newRow("br medium date") << br << brTyped << "medium date" << "25-dez-2006";
        QTest::newRow("br mmmm") << br << brTyped << "mmmm" << "dezembro";
        QTest::newRow("br dd/mm/yyyy") << br << brTyped << "dd/mm/yyyy" << "25/12/2006";
        QTest::newRow("us dddd") << us << usTyped << "dddd" << "Monday";
        QTest::newRow("us medium date") << us << usTyped << "medium date" << "25-Dec-2006";
        QTest::newRow("us mmmm") << us << usTyped << "mmmm" << "December";
        QTest::newRow("us dd/mm/yyyy") << us << usTyped << "dd/mm/yyyy" << "25/12/2006";
        QTest::newRow("br Medium Date any case") << br << brTyped << "Medium Date" << "25-dez-2006";
        QTest::newRow("br date value") << br << rt::Value::date(kChristmas) << "dddd" << "segunda-feira";
        QTest::newRow("br typed with time") << br << rt::Value(u"25/12/2006 14:30") << "dd/mm/yyyy" << "25/12/2006";
        QTest::newRow("br two-digit year") << br << rt::Value(u"25/12/06") << "dd/mm/yyyy" << "25/12/2006";
        // Serial 2 is 01/01/1900, so 30 is 28 days later, the 29th.
        QTest::newRow("br number read as days") << br << rt::Value(u"30") << "dd/mm/yyyy" << "29/01/1900";
        QTest::newRow("br not a date") << br << rt::Value(u"25/13/2006") << "dddd" << "25/13/2006";
        // A date without a year is not completed with the current year; it stays as typed.
        QTest::newRow("br partial date") << br << rt::Value(u"25/12") << "mmmm" << "25/12";
        // Typed text past 2958465, the last day of 9999, comes back as typed. A number too large
        // passed as a numeric value raises error 6 instead, see overflow().
        QTest::newRow("br number beyond the dates") << br << rt::Value(u"99999999") << "dddd" << "99999999";
        // Four digits are taken as they stand: year 50, before the first valid year 100, not a
        // short form of 1950 or 2050.
        QTest::newRow("br year out of range") << br << rt::Value(u"01/01/0050") << "dddd" << "01/01/0050";
        // en_US reads the month first and 25 is no month. The order is not swapped to rescue the
        // text.
        QTest::newRow("us pt-BR order") << us << brTyped << "mmmm" << "25/12/2006";
    }
    // clang-format on
    void dateProgram() { check(); }

    // The custom date characters, one engine for all of them.
    // clang-format off
    void customDates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<rt::Value>("value");
        QTest::addColumn<QString>("formatText");
        QTest::addColumn<QString>("expected");
        const QString br = "pt_BR", us = "en_US", c = "C";
        const rt::Value xmas = rt::Value::date(kChristmasAfternoon);
        // Day, month, hour, minute and second have one digit each, which tells d from dd, h from
        // hh and so on.
        const rt::Value jan5 = rt::Value::date(rt::dateSerial(2006, 1, 5) + rt::timeSerial(9, 7, 3));
        QTest::newRow("d") << br << jan5 << "d" << "5";
        QTest::newRow("dd") << br << jan5 << "dd" << "05";
        QTest::newRow("ddd") << br << xmas << "ddd" << "seg";
        QTest::newRow("m") << br << jan5 << "m" << "1";
        QTest::newRow("mm") << br << jan5 << "mm" << "01";
        QTest::newRow("mmm") << br << jan5 << "mmm" << "jan";
        QTest::newRow("mmmm") << br << jan5 << "mmmm" << "janeiro";
        QTest::newRow("yy") << br << jan5 << "yy" << "06";
        QTest::newRow("yyyy") << br << jan5 << "yyyy" << "2006";
        // 365 days less the 6 that follow 25 December.
        QTest::newRow("y is day of year") << br << xmas << "y" << "359";
        QTest::newRow("y in January") << br << jan5 << "y" << "5";
        // 31 + 29 + 1 = 61 in 2004. The next two rows pin the century rule: 1900 has no 29
        // February and gives 60, 2000 has one and gives 61.
        QTest::newRow("y after a leap February") << br << rt::Value::date(rt::dateSerial(2004, 3, 1)) << "y" << "61";
        QTest::newRow("y after February of a century year") << br << rt::Value::date(rt::dateSerial(1900, 3, 1)) << "y" << "60";
        QTest::newRow("y after February of 2000") << br << rt::Value::date(rt::dateSerial(2000, 3, 1)) << "y" << "61";
        // yy is taken first and gives 06; the y left over is the day of the year, 5.
        QTest::newRow("yyy is yy then y") << br << jan5 << "yyy" << "065";
        // Each time part is two letters at most; a third starts the next one.
        QTest::newRow("hhh is hh then h") << br << jan5 << "hhh" << "099";
        QTest::newRow("nnn is nn then n") << br << jan5 << "nnn" << "077";
        QTest::newRow("sss is ss then s") << br << jan5 << "sss" << "033";
        QTest::newRow("y then more") << br << xmas << "y/d" << "359/25";
        QTest::newRow("h:n:s") << br << jan5 << "h:n:s" << "9:7:3";
        QTest::newRow("hh:nn:ss") << br << jan5 << "hh:nn:ss" << "09:07:03";
        // mm is the month unless an hour comes before it or seconds come after it. Read as the
        // month, this row would end in 12.
        QTest::newRow("mm after hh is minutes") << br << xmas << "hh:mm" << "14:05";
        QTest::newRow("mm before ss is minutes") << br << xmas << "mm:ss" << "05:09";
        QTest::newRow("mm elsewhere is the month") << br << xmas << "dd mm yyyy" << "25 12 2006";
        // The marker stands after the hour yet changes it, 14 to 02, so the whole format has to be
        // looked through before hh is written.
        QTest::newRow("AM/PM") << br << xmas << "hh:nn AM/PM" << "02:05 PM";
        QTest::newRow("am/pm") << br << jan5 << "h:nn am/pm" << "9:07 am";
        QTest::newRow("A/P") << br << xmas << "h A/P" << "2 P";
        QTest::newRow("AM/PM alone") << br << xmas << "AM/PM" << "PM";
        QTest::newRow("a/p alone") << br << jan5 << "a/p" << "a";
        QTest::newRow("AMPM makes the hour 12-hour") << us << xmas << "h:nn AMPM" << "2:05 PM";
        QTest::newRow("a/p") << br << jan5 << "h a/p" << "9 a";
        QTest::newRow("a/p then more") << br << jan5 << "a/p h" << "a 9";
        QTest::newRow("AM/PM then more") << br << jan5 << "AM/PM h" << "AM 9";
        // Hours 0 and 12 both show as 12 on the 12-hour clock; the remainder by 12 alone would
        // show 0.
        QTest::newRow("midnight is 12 AM") << br << rt::Value::date(kChristmas) << "h AM/PM" << "12 AM";
        QTest::newRow("noon is 12 PM") << br << rt::Value::date(kChristmas + 0.5) << "h AM/PM" << "12 PM";
        // Outside quotes the d of this word would be replaced by the day.
        QTest::newRow("quoted literal") << br << xmas << "dd \"de\" mmmm" << "25 de dezembro";
        QTest::newRow("a lone t is itself") << br << jan5 << "d t d" << "5 t 5";
        QTest::newRow("escaped letter") << br << xmas << "\\d d" << "d 25";
        // A quote left open runs to the end of the format, and the text in it is kept.
        QTest::newRow("unterminated quote") << br << xmas << "d \"dias" << "25 dias";
        QTest::newRow("other literals") << br << xmas << "yyyy-mm-dd" << "2006-12-25";
        QTest::newRow("dots") << br << xmas << "dd.mm.yy" << "25.12.06";
        QTest::newRow("upper case placeholders") << br << xmas << "DDDD, D \"de\" MMMM" << "segunda-feira, 25 de dezembro";
        QTest::newRow("quarter") << br << xmas << "q" << "4";
        QTest::newRow("quarter of April") << br << rt::Value::date(rt::dateSerial(2006, 4, 1)) << "q" << "2";
        QTest::newRow("weekday number") << br << xmas << "w" << "2";
        // 01/01/2006 is a Sunday, so the weeks count straight from it: day 359 gives 358 / 7 = 51,
        // plus 1.
        QTest::newRow("week of year") << br << xmas << "ww" << "52";
        QTest::newRow("www is ww then w") << br << xmas << "www" << "522";
        // Weeks start on Sunday; the one with 1 January is week 1.
        const struct { int y, m, d; const char* week; } weeks[] = {
            {2006, 1, 1, "1"}, {2006, 1, 7, "1"}, {2006, 1, 8, "2"}, {2006, 12, 31, "53"},
            {2005, 1, 1, "1"}, {2005, 1, 2, "2"}, {2005, 12, 31, "53"},
        };
        // The rows cover a year starting on a Sunday and one starting on a Saturday. In 2005 week
        // 1 is 1 January alone, so the 2nd opens week 2. For 31/12/2005, the 364 days before it
        // plus the 6 weekdays before 1 January give 370 / 7 = 52, plus 1, week 53.
        for (const auto& w : weeks)
            QTest::addRow("week of %d-%02d-%02d", w.y, w.m, w.d)
                << br << rt::Value::date(rt::dateSerial(w.y, w.m, w.d)) << "ww" << w.week;
        // Five and six d's are the locale's short and long dates, not dddd with a day number after
        // it.
        QTest::newRow("ddddd short date") << br << xmas << "ddddd" << "25/12/2006";
        QTest::newRow("dddddd long date") << br << xmas << "dddddd" << "segunda-feira, 25 de dezembro de 2006";
        QTest::newRow("ttttt long time") << br << xmas << "ttttt" << "14:05:09";
        QTest::newRow("ttttt then more") << br << xmas << "ttttt!" << "14:05:09!";
        QTest::newRow("c general date") << br << xmas << "c" << "25/12/2006 14:05:09";
        QTest::newRow("us separator") << us << xmas << "mm/dd/yy" << "12/25/06";
        // The slash stands for the locale's date separator, a hyphen in C. A hyphen in the format
        // stays as written, as in yyyy-mm-dd above.
        QTest::newRow("C separator") << c << xmas << "dd/mm/yyyy" << "25-12-2006";
        QTest::newRow("year 100 in four digits") << br << rt::Value::date(-657434) << "dd/mm/yyyy" << "01/01/0100";
        // A plain number is formatted as a date without being one by type: 1.5 is noon of day 1.
        QTest::newRow("number as a date") << br << rt::Value(1.5) << "dd/mm/yyyy hh:nn" << "31/12/1899 12:00";
    }
    // clang-format on
    void customDates() { check(); }

    // clang-format off
    void namedDates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<rt::Value>("value");
        QTest::addColumn<QString>("formatText");
        QTest::addColumn<QString>("expected");
        const QString br = "pt_BR", us = "en_US", c = "C";
        const rt::Value xmas = rt::Value::date(kChristmasAfternoon);
        const rt::Value elapsed(65 / 86400.0); // a number, as the clock's difference of two times
        // Started at 23:50:00, read at 00:10:00: the negative difference shows its complement.
        const rt::Value acrossMidnight(rt::timeSerial(0, 10, 0) - rt::timeSerial(23, 50, 0));
        QTest::newRow("br long time elapsed") << br << elapsed << "long time" << "00:01:05";
        // Hour 0 shows as 12 on the 12-hour clock of en_US, so an elapsed time of 65 seconds does
        // not start with 00 there.
        QTest::newRow("us long time elapsed") << us << elapsed << "long time" << "12:01:05 AM";
        QTest::newRow("C long time elapsed") << c << elapsed << "long time" << "00:01:05";
        // 600 - 85800 = -85200 seconds. Below zero the fraction still counts forward from
        // midnight, so 85200 seconds are shown, 23:40:00, not the 20 minutes that passed.
        QTest::newRow("br across midnight") << br << acrossMidnight << "long time" << "23:40:00";
        QTest::newRow("br long time") << br << xmas << "Long Time" << "14:05:09";
        QTest::newRow("us long time") << us << xmas << "long time" << "2:05:09 PM";
        QTest::newRow("br long date") << br << xmas << "long date" << "segunda-feira, 25 de dezembro de 2006";
        QTest::newRow("us long date") << us << xmas << "long date" << "Monday, December 25, 2006";
        QTest::newRow("br short date") << br << xmas << "short date" << "25/12/2006";
        QTest::newRow("us short date") << us << xmas << "short date" << "12/25/2006";
        QTest::newRow("C short date") << c << xmas << "short date" << "2006-12-25";
        QTest::newRow("C medium date") << c << xmas << "medium date" << "25-Dec-2006";
        QTest::newRow("br short time") << br << xmas << "short time" << "14:05";
        // Medium time has 12 hours and AM/PM even in pt_BR, whose long time runs to 24 hours.
        QTest::newRow("br medium time") << br << xmas << "medium time" << "02:05 PM";
        QTest::newRow("br general date") << br << xmas << "general date" << "25/12/2006 14:05:09";
        // With a whole part of zero the date is left out; 30/12/1899 is not shown.
        QTest::newRow("br general date, time alone") << br << elapsed << "general date" << "00:01:05";
        QTest::newRow("br text time") << br << rt::Value(u"14:30") << "long time" << "14:30:00";
    }
    // clang-format on
    void namedDates() { check(); }

    // clang-format off
    void customNumbers_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<rt::Value>("value");
        QTest::addColumn<QString>("formatText");
        QTest::addColumn<QString>("expected");
        const QString br = "pt_BR", us = "en_US";
        QTest::newRow("0 rounds half away") << br << rt::Value(2.5) << "0" << "3";
        QTest::newRow("0.00") << br << rt::Value(1234.567) << "0.00" << "1234,57";
        QTest::newRow("grouping") << br << rt::Value(1234567.891) << "#,##0.00" << "1.234.567,89";
        QTest::newRow("us grouping") << us << rt::Value(1234567.891) << "#,##0.00" << "1,234,567.89";
        QTest::newRow("grouping negative") << br << rt::Value(-1234) << "#,##0" << "-1.234";
        QTest::newRow("grouping short number") << br << rt::Value(12) << "#,##0" << "12";
        QTest::newRow("grouping below one") << br << rt::Value(0.5) << "#,##0.00" << "0,50";
        // The zeros ask for seven places, and the leading zeros they add are grouped like other
        // digits.
        QTest::newRow("grouping zero-padded") << br << rt::Value(12) << "0,000,000" << "0.000.012";
        // # writes no digit that is not needed: neither the zero before the separator nor a second
        // decimal. When no decimal is left, as in the next row, the separator goes too.
        QTest::newRow("no leading zero with #") << br << rt::Value(0.5) << "#.##" << ",5";
        QTest::newRow("no trailing separator") << br << rt::Value(5) << "#.##" << "5";
        QTest::newRow("zero with # only") << br << rt::Value(0) << "#" << "";
        QTest::newRow("zero padding") << br << rt::Value(5) << "000" << "005";
        QTest::newRow("optional decimals") << br << rt::Value(1.5) << "0.0#" << "1,5";
        // The double nearest to 1.255 lies just below it; as with 2.675 above, rounding on the
        // decimal digits gives 1,26 and not 1,25.
        QTest::newRow("optional decimals used") << br << rt::Value(1.255) << "0.0#" << "1,26";
        // Placeholders set the least number of whole digits, not the most; cutting to one place
        // would show 6.
        QTest::newRow("more digits than placeholders") << br << rt::Value(123456) << "0" << "123456";
        QTest::newRow("percent") << br << rt::Value(0.256) << "0%" << "26%";
        QTest::newRow("percent with decimals") << br << rt::Value(0.256) << "0.0%" << "25,6%";
        // A comma after the last placeholder divides by 1000 instead of grouping: 1234567 becomes
        // 1234.567, rounds to 1235, and the earlier comma groups it. Two such commas, in the next
        // row, divide by a million.
        QTest::newRow("thousands scaling") << br << rt::Value(1234567) << "#,##0," << "1.235";
        QTest::newRow("millions scaling") << br << rt::Value(1234567890) << "0.0,," << "1234,6";
        QTest::newRow("exponent") << br << rt::Value(1234567) << "0.00E+00" << "1,23E+06";
        QTest::newRow("negative exponent") << br << rt::Value(0.000123) << "0.00E+00" << "1,23E-04";
        // With a minus after the e, a sign is written for negative exponents only, so 6 has none.
        // The e keeps its case.
        QTest::newRow("exponent without plus") << br << rt::Value(1234567) << "0.00e-0" << "1,23e6";
        // Zero has no first digit to scale by, so its exponent is 0.
        QTest::newRow("exponent of zero") << br << rt::Value(0) << "0.0E+00" << "0,0E+00";
        // 9.999 rounds to 10.0 at one decimal. The mantissa goes back to one whole digit and the
        // exponent rises from 0 to 1.
        QTest::newRow("exponent carry") << br << rt::Value(9.999) << "0.0E+0" << "1,0E+1";
        // Digits fill the placeholders from the right and skip over the literals: 4321, then 8765,
        // then 11.
        QTest::newRow("digits among literals") << br << rt::Value(1187654321.0) << "(00) 0000-0000" << "(11) 8765-4321";
        // The second section is given the number without its sign; the parentheses show that it is
        // negative, so no minus is added.
        QTest::newRow("negative section") << br << rt::Value(-1234.5) << "#,##0.00;(#,##0.00)" << "(1.234,50)";
        QTest::newRow("positive with negative section") << br << rt::Value(1234.5) << "#,##0.00;(#,##0.00)" << "1.234,50";
        QTest::newRow("zero section") << br << rt::Value(0) << "0.00;-0.00;\"zero\"" << "zero";
        // Zero uses the first section when there is no third, and also when the third is empty, as
        // in the next row.
        QTest::newRow("zero without a zero section") << br << rt::Value(0) << "0.00;(0.00)" << "0,00";
        QTest::newRow("zero with an empty zero section") << br << rt::Value(0) << "0.00;(0.00);" << "0,00";
        // An empty negative section falls back on the first one, and then the minus is written
        // again.
        QTest::newRow("empty negative section") << br << rt::Value(-3) << "0;;\"zero\"" << "-3";
        QTest::newRow("quoted literal") << br << rt::Value(1234.5) << "\"R$\" #,##0.00" << "R$ 1.234,50";
        QTest::newRow("unit after number") << br << rt::Value(3) << "0 \"dias\"" << "3 dias";
        QTest::newRow("escaped placeholder") << br << rt::Value(7) << "\\#0" << "#7";
        // The last backslash has no character to escape and adds nothing to the result.
        QTest::newRow("a backslash ending the format") << br << rt::Value(7) << "0\\" << "7";
        // A semicolon in quotes does not split sections. That leaves a single section for a
        // negative number, so a minus is added, ahead of the literal.
        QTest::newRow("semicolon in quotes") << br << rt::Value(-7) << "\"a;b\"0" << "-a;b7";
        QTest::newRow("sections after quotes") << br << rt::Value(-7) << "\"mais \"0;\"menos \"0" << "menos 7";
        // Whole digits are written even with no placeholder before the point, so the 5 is not
        // lost.
        QTest::newRow("fraction placeholders only") << br << rt::Value(5.5) << ".00" << "5,50";
        QTest::newRow("large number") << br << rt::Value(1e20) << "0" << "100000000000000000000";
        // The digits are those of the short decimal form, a 1 and 300 zeros, not those of the
        // exact binary value.
        QTest::newRow("output longer than the stack buffer") << br << rt::Value(1e300) << "0" << "1" + QString(300, u'0');
        // The result grows in two ways, by a name of 13 characters and then by 150 literal ones;
        // all 163 must arrive.
        QTest::newRow("long name then more") << br << rt::Value::date(kChristmas) << "dddd" + QString(150, u'x') << "segunda-feira" + QString(150, u'x');
        QTest::newRow("tiny number") << br << rt::Value(1e-20) << "0.00" << "0,00";
        // The text is turned into a number before the section is chosen, so typed text can reach
        // the negative section too.
        QTest::newRow("text read first") << br << rt::Value(u"-2,5") << "0.0;(0.0)" << "(2,5)";
        // With an empty format the type of the value decides: numbers, dates and truth values take
        // the locale's plain form, and text keeps even its outer spaces.
        QTest::newRow("empty format, number") << br << rt::Value(2.5) << "" << "2,5";
        QTest::newRow("empty format, date") << br << rt::Value::date(39076.75) << "" << "25/12/2006 18:00:00";
        QTest::newRow("empty format, text") << br << rt::Value(u" 12 ") << "" << " 12 ";
        QTest::newRow("empty format, truth") << br << rt::Value::boolean(false) << "" << "Falso";
        // An empty value is not zero: 0.00 gives no text for it, while a fourth section, in the
        // next row, supplies one.
        QTest::newRow("empty value") << br << rt::Value() << "0.00" << "";
        QTest::newRow("empty value, fourth section") << br << rt::Value() << "0;0;0;\"nada\"" << "nada";
        QTest::newRow("literal only") << br << rt::Value(5) << "\"x\"" << "x";
    }
    // clang-format on
    void customNumbers() { check(); }

    void overflow_data()
    {
        QTest::addColumn<rt::Value>("value");
        QTest::addColumn<QString>("formatText");
        QTest::newRow("number past 9999 as a date") << rt::Value(1e10) << "dddd";
        // The whole serial is checked, although long time would show only its fraction.
        QTest::newRow("date past 9999") << rt::Value::date(3e6) << "long time";
        QTest::newRow("date before 100") << rt::Value::date(-1e6) << "dd/mm/yyyy";
        // Converting infinity or NaN to an integer is undefined in C++, so both have to be caught
        // before the day number is taken.
        QTest::newRow("infinity as a date") << rt::Value(qInf()) << "medium date";
        QTest::newRow("NaN as a date") << rt::Value(qQNaN()) << "c";
    }
    void overflow()
    {
        QFETCH(rt::Value, value);
        QFETCH(QString, formatText);
        // These rows have no locale column and do not pass through check(), so the locale is set
        // here, whatever an earlier test left.
        rt::RegionalSettings::set("pt_BR");
        QCOMPARE(errorOf([&] { rt::format(value, formatText); }), 6);
    }

    // Formats one typed text twice: whatever the first call leaves behind must not change the
    // answer of the second. It compares the two calls with each other, so the text itself is
    // checked in dateProgram.
    void sameAnswerTwice()
    {
        rt::RegionalSettings::set("pt_BR");
        const rt::Value typed(u"25/12/2006");
        QCOMPARE(rt::format(typed, "dddd"), rt::format(typed, "dddd"));
    }

private:
    // Not a slot, so Qt Test does not run it as a test of its own. The locale is set before the
    // call to format, which reads typed text and picks separators and names by it. A failed
    // QCOMPARE returns from this method only, which is enough because the callers do nothing after
    // it.
    void check()
    {
        QFETCH(QString, locale);
        QFETCH(rt::Value, value);
        QFETCH(QString, formatText);
        QFETCH(QString, expected);
        rt::RegionalSettings::set(locale);
        QCOMPARE(rt::format(value, formatText), expected);
    }
};

QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
