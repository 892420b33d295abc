#include "test_support.h"
#include "values/conversions.h"
#include "values/dates.h"
#include "values/format.h"
#include "values/regional_settings.h"

using DateOrder = rt::RegionalSettings::DateOrder;
// Qt Test stores table cells by meta-type, and the order column holds this enum.
Q_DECLARE_METATYPE(DateOrder)

class TestRegionalSettings : public QObject
{
    Q_OBJECT
private slots:
    // clang-format off
    void locales_data()
    {
        // Each row streams its values in this column order. Qt Test checks the type of each value,
        // so single characters are wrapped in QChar, while plain literals are accepted for QString
        // columns.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("thousands");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<bool>("currencyBefore");
        QTest::addColumn<bool>("currencyBlank");
        QTest::addColumn<DateOrder>("order");
        QTest::addColumn<QChar>("dateSeparator");
        QTest::addColumn<QString>("longTime");
        QTest::addColumn<QString>("sunday");
        QTest::addColumn<QString>("december");
        QTest::addColumn<QString>("dec");
        QTest::addColumn<QString>("shortDate");
        QTest::addColumn<QString>("longDate");
        QTest::newRow("pt_BR") << "pt_BR" << QChar(u',') << QChar(u'.') << "R$" << true << true << DateOrder::DayMonthYear
                               << QChar(u'/') << "hh:nn:ss" << "domingo" << "dezembro" << "dez"
                               << "dd/mm/yyyy" << "dddd, d \"de\" mmmm \"de\" yyyy";
        // The suffix after the dot must not change the outcome: the expected values are those of
        // the row above.
        QTest::newRow("pt_BR with encoding") << "pt_BR.UTF-8" << QChar(u',') << QChar(u'.') << "R$" << true << true
                                             << DateOrder::DayMonthYear << QChar(u'/') << "hh:nn:ss" << "domingo"
                                             << "dezembro" << "dez" << "dd/mm/yyyy"
                                             << "dddd, d \"de\" mmmm \"de\" yyyy";
        // In these patterns nn is the minutes, since mm already means the month. Single m and d
        // carry no leading zero, unlike the dd/mm of pt_BR.
        QTest::newRow("en_US") << "en_US" << QChar(u'.') << QChar(u',') << "$" << true << false << DateOrder::MonthDayYear
                               << QChar(u'/') << "h:nn:ss AM/PM" << "Sunday" << "December" << "Dec"
                               << "m/d/yyyy" << "dddd, mmmm d, yyyy";
        // This locale belongs to no country, so the expected symbol is the generic currency sign
        // and dates run year first.
        QTest::newRow("C") << "C" << QChar(u'.') << QChar(u',') << "\u00a4" << true << false << DateOrder::YearMonthDay
                           << QChar(u'-') << "hh:nn:ss" << "Sunday" << "December" << "Dec" << "yyyy-mm-dd"
                           << "dddd, d mmmm yyyy";
        QTest::newRow("POSIX is C") << "POSIX" << QChar(u'.') << QChar(u',') << "\u00a4" << true << false
                                    << DateOrder::YearMonthDay << QChar(u'-') << "hh:nn:ss" << "Sunday" << "December" << "Dec"
                                    << "yyyy-mm-dd" << "dddd, d mmmm yyyy";
        // The only row with the symbol after the amount, separated by a blank. The dot is both
        // thousands mark and date separator here, so the two fields have to be kept apart.
        QTest::newRow("de_DE from its own data") << "de_DE" << QChar(u',') << QChar(u'.') << "\u20ac" << false << true
                                                 << DateOrder::DayMonthYear << QChar(u'.') << "hh:nn:ss" << "Sonntag"
                                                 << "Dezember" << "Dez" << "dd.mm.yyyy" << "dddd, d. mmmm yyyy";
    }
    // clang-format on
    void locales()
    {
        QFETCH(QString, name);
        const rt::RegionalSettings s = rt::RegionalSettings::forLocale(name);
        // QTEST compares against the named column of the current row, so the expected values need
        // no QFETCH.
        QTEST(s.decimalSeparator, "decimal");
        QTEST(s.thousandsSeparator, "thousands");
        QTEST(s.currencySymbol, "currency");
        QTEST(s.currencyBefore, "currencyBefore");
        QTEST(s.currencyBlank, "currencyBlank");
        QTEST(s.dateOrder, "order");
        QTEST(s.dateSeparator, "dateSeparator");
        QTEST(s.longTimeFormat, "longTime");
        // The name lists count from zero, with Sunday as day 0 and December as month 11.
        QTEST(s.dayNames[0], "sunday");
        QTEST(s.monthNames[11], "december");
        QTEST(s.shortMonthNames[11], "dec");
        QTEST(s.shortDateFormat, "shortDate");
        QTEST(s.longDateFormat, "longDate");
    }

    // LC_ALL wins; otherwise each category has its own variable; LANG is the fallback.
    // clang-format off
    void environmentPrecedence_data()
    {
        // The first four columns are the variables to set, where an empty value means unset; the
        // last two are the locale names expected for numbers and for dates and times.
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcNumeric");
        QTest::addColumn<QByteArray>("lcTime");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("numeric");
        QTest::addColumn<QString>("time");
        QTest::newRow("LANG only") << QByteArray() << QByteArray() << QByteArray() << QByteArray("pt_BR.UTF-8") << "pt_BR" << "pt_BR";
        QTest::newRow("LC_ALL over the rest") << QByteArray("en_US.UTF-8") << QByteArray("pt_BR") << QByteArray("pt_BR")
                                              << QByteArray("pt_BR") << "en_US" << "en_US";
        // LANG is C but neither category falls back to it: numbers take en_US and times pt_BR,
        // with the encoding dropped from the name.
        QTest::newRow("categories over LANG") << QByteArray() << QByteArray("en_US") << QByteArray("pt_BR.UTF-8")
                                              << QByteArray("C") << "en_US" << "pt_BR";
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << "C" << "C";
        QTest::newRow("POSIX") << QByteArray("POSIX") << QByteArray() << QByteArray() << QByteArray() << "C" << "C";
    }
    // clang-format on
    void environmentPrecedence()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcNumeric);
        QFETCH(QByteArray, lcTime);
        QFETCH(QByteArray, lang);
        // LC_MONETARY has no column, yet it is cleared with the others so that a value from the
        // surrounding session cannot take part.
        const char* names[] = {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG", "LC_MONETARY"};
        QByteArray saved[5];
        for (int i = 0; i < 5; ++i)
            saved[i] = qgetenv(names[i]);
        // Paired with names by index, so both arrays must keep the same order.
        const QByteArray values[] = {lcAll, lcNumeric, lcTime, lang, QByteArray()};
        for (int i = 0; i < 5; ++i)
            values[i].isEmpty() ? qunsetenv(names[i]) : qputenv(names[i], values[i]);
        const rt::RegionalSettings s = rt::RegionalSettings::fromEnvironment();
        // Restored before the checks because a failing QTEST leaves the slot at once, and the
        // changed variables would then reach later slots.
        for (int i = 0; i < 5; ++i)
            saved[i].isEmpty() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
        QTEST(s.numericLocale, "numeric");
        QTEST(s.timeLocale, "time");
    }

    // The United States' month-first dates are theirs alone: another English-speaking region,
    // or another language there, reads its own way.
    void monthFirstDatesAreTheUnitedStatesAlone()
    {
        using Order = rt::RegionalSettings::DateOrder;
        // Language and region count together: en_GB shares the language and es_US the region, yet
        // both put the day first.
        QCOMPARE(rt::RegionalSettings::forLocale("en_US").dateOrder, Order::MonthDayYear);
        QCOMPARE(rt::RegionalSettings::forLocale("en_GB").dateOrder, Order::DayMonthYear);
        QCOMPARE(rt::RegionalSettings::forLocale("es_US").dateOrder, Order::DayMonthYear);
        rt::RegionalSettings::set("en_GB");
        // Day 25 cannot be a month, so the text shows the order beyond doubt.
        QCOMPARE(rt::toText(rt::Value::date(rt::dateSerial(2006, 12, 25))), QStringLiteral("25/12/2006"));
        rt::RegionalSettings::set("pt_BR");
    }

    // The currency follows a category of its own, else LC_ALL, else LANG.
    void currencyFollowsItsOwnCategory()
    {
        const char* names[] = {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG", "LC_MONETARY"};
        QByteArray saved[5];
        for (int i = 0; i < 5; ++i)
            saved[i] = qgetenv(names[i]);
        // All five are cleared first; an LC_ALL left from the session would override both
        // variables set below.
        for (int i = 0; i < 5; ++i)
            qunsetenv(names[i]);
        qputenv("LANG", "pt_BR.UTF-8");
        const rt::RegionalSettings fromLang = rt::RegionalSettings::fromEnvironment();
        qputenv("LC_MONETARY", "en_US.UTF-8");
        // The environment is read again on this call, so the two objects differ only through the
        // variable added between them.
        const rt::RegionalSettings own = rt::RegionalSettings::fromEnvironment();
        for (int i = 0; i < 5; ++i)
            saved[i].isEmpty() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
        QCOMPARE(fromLang.currencySymbol, QStringLiteral("R$"));
        QCOMPARE(own.currencySymbol, QStringLiteral("$"));
        // Only the currency moved to en_US; the decimal mark still comes from LANG.
        QCOMPARE(own.decimalSeparator, QChar(u','));
    }

    // Numbers and dates follow their own categories.
    void mixedCategories()
    {
        rt::RegionalSettings mixed = rt::RegionalSettings::forLocale("pt_BR");
        const rt::RegionalSettings us = rt::RegionalSettings::forLocale("en_US");
        // Just the two number marks are taken from en_US, so the date fields stay those of pt_BR.
        mixed.decimalSeparator = us.decimalSeparator;
        mixed.thousandsSeparator = us.thousandsSeparator;
        rt::RegionalSettings::set(mixed);
        // The comma now groups and the dot marks decimals, the reverse of pt_BR, while the next
        // check still reads and writes the day first.
        QCOMPARE(rt::toDouble("1,234.5"), 1234.5);
        QCOMPARE(rt::toText(rt::Value::date(rt::toDate("25/12/2006"))), QStringLiteral("25/12/2006"));
        QCOMPARE(rt::format(rt::Value(2.5), "fixed"), QStringLiteral("2.50"));
    }

    void setReplacesCurrent()
    {
        // Two different locales in turn, so the checks cannot both pass merely because one of them
        // was already current.
        rt::RegionalSettings::set("en_US");
        QCOMPARE(rt::RegionalSettings::current().decimalSeparator, QChar(u'.'));
        rt::RegionalSettings::set("pt_BR");
        QCOMPARE(rt::RegionalSettings::current().decimalSeparator, QChar(u','));
    }
};

QTEST_GUILESS_MAIN(TestRegionalSettings)
#include "tst_regional_settings.moc"
