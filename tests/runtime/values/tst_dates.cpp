/*
 * Checks date arithmetic on serial numbers: doubles whose whole part counts days from 30/12/1899
 * and whose fraction is the time of day. The data-driven slots take their rows from the slot of
 * the same name ending in _data, and failures are compared as error numbers from errorOf, where 0
 * stands for none. The regional settings and the clock are shared by the whole run: the first are
 * set once before the tests, the second is replaced by one test and handed back at the end, so the
 * order of the slots matters.
 */
#include "test_support.h"
#include "values/clock.h"
#include "values/conversions.h"
#include "values/dates.h"
#include "values/regional_settings.h"

#include <cmath>

class TestDates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { rt::RegionalSettings::set("pt_BR"); }
    // currentTimeFromTheClock leaves a manual clock in 1890; the system clock comes back here even
    // if that test stops at a failed comparison.
    void cleanupTestCase() { rt::Clock::setSystem(); }

    // Until a test sets it, the clock is the system's (the first test here: none has set it).
    void theClockIsTheSystemsUntilSet()
    {
        QVERIFY(!rt::Clock::isManual());
        QVERIFY(std::abs(rt::Clock::current().msecsTo(QDateTime::currentDateTime())) < 5000);
    }

    void dateSerial_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("serial");
        QTest::addColumn<int>("weekday");
        QTest::newRow("day zero") << 1899 << 12 << 30 << 0.0 << 7;
        QTest::newRow("first Sunday") << 1899 << 12 << 31 << 1.0 << 1;
        QTest::newRow("1900") << 1900 << 1 << 1 << 2.0 << 2;
        // 1 January is 2, plus 31 and 28 days gives 61; a 29 February would make it 62.
        QTest::newRow("1900 is not leap") << 1900 << 3 << 1 << 61.0 << 5;
        QTest::newRow("Christmas 2006") << 2006 << 12 << 25 << 39076.0 << 2;
        QTest::newRow("purchase date") << 2006 << 11 << 30 << 39051.0 << 5;
        // Serials go on below zero: 36522 days back from the Saturday of day zero is 5217 weeks
        // and 3 days, a Wednesday, 4.
        QTest::newRow("before 1899") << 1800 << 1 << 1 << -36522.0 << 4;
        QTest::newRow("year 100") << 100 << 1 << 1 << -657434.0 << 6;
        QTest::newRow("year 9999") << 9999 << 12 << 31 << 2958465.0 << 6;
        // Months and days out of range carry instead of failing: month 13 of 2006 is January 2007,
        // the same 39083 as 32 December.
        QTest::newRow("month 13 rolls over") << 2006 << 13 << 1 << 39083.0 << 2;
        QTest::newRow("month 0 rolls back") << 2007 << 0 << 1 << 39052.0 << 6;
        QTest::newRow("day 0 is the day before") << 2007 << 1 << 0 << 39082.0 << 1;
        QTest::newRow("day 32 rolls over") << 2006 << 12 << 32 << 39083.0 << 2;
    }
    void dateSerial()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(double, serial);
        QFETCH(int, weekday);
        QCOMPARE(rt::dateSerial(year, month, day), serial);
        QCOMPARE(rt::weekday(serial), weekday);
        // The time of day does not move the day; before 1899 it is written with the day's sign.
        QCOMPARE(rt::weekday(serial < 0 ? serial - 0.75 : serial + 0.75), weekday);
    }

    void dateSerialOverflow_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        // Year 99 is refused, not read as 1999: the dates start at 01/01/0100.
        QTest::newRow("year 99") << 99 << 12 << 31;
        QTest::newRow("year 10000") << 10000 << 1 << 1;
        QTest::newRow("day past 9999") << 9999 << 12 << 32;
        // The range is judged after the carry: 9999 is a valid year, but its month 13 is January
        // 10000.
        QTest::newRow("month past 9999") << 9999 << 13 << 1;
        QTest::newRow("day before 100") << 100 << 1 << 0;
        QTest::newRow("huge month") << 2000 << 2147483647 << 1;
    }
    void dateSerialOverflow()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QCOMPARE(errorOf([&] { rt::dateSerial(year, month, day); }), 6);
    }

    void partsOfADate()
    {
        const double x = rt::dateSerial(2006, 12, 25) + rt::timeSerial(14, 30, 15);
        QCOMPARE(rt::year(x), 2006);
        QCOMPARE(rt::month(x), 12);
        QCOMPARE(rt::day(x), 25);
        QCOMPARE(rt::hour(x), 14);
        QCOMPARE(rt::minute(x), 30);
        QCOMPARE(rt::second(x), 15);
        // Before 1899 the fraction still counts forward from midnight.
        QCOMPARE(rt::day(-1.25), 29);
        // -1.25 splits into day -1, 29/12/1899, and 0.25 of a day, 06:00. Rounding down would give
        // day -2 and 18:00.
        QCOMPARE(rt::hour(-1.25), 6);
        QCOMPARE(errorOf([] { rt::weekday(qQNaN()); }), 6);
        QCOMPARE(errorOf([] { rt::year(3e6); }), 6);
    }

    void timeSerial()
    {
        QCOMPARE(rt::timeSerial(12, 0, 0), 0.5);
        QCOMPARE(rt::toText(rt::Value::date(rt::timeSerial(0, 1, 5))), QStringLiteral("00:01:05"));
        QCOMPARE(rt::toText(rt::Value::date(rt::timeSerial(0, 90, 0))), QStringLiteral("01:30:00"));
    }

    // Payment date: purchase plus days of credit, a Sunday moved to the Monday.
    // clang-format off
    void paymentDate_data()
    {
        QTest::addColumn<QString>("purchase");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("error");
        // 30/11/2006 is a Thursday, so 2 days reach Saturday the 2nd and 3 reach Sunday the 3rd,
        // shown as Monday the 4th.
        QTest::newRow("Saturday stays") << "30/11/2006" << "2" << "02/12/2006" << 0;
        QTest::newRow("Sunday moves") << "30/11/2006" << "3" << "04/12/2006" << 0;
        QTest::newRow("Sunday with no credit") << "03/12/2006" << "0" << "04/12/2006" << 0;
        // Four days back is Sunday 26/11; the move is forward to Monday even when the days are
        // negative.
        QTest::newRow("negative days") << "30/11/2006" << "-4" << "27/11/2006" << 0;
        QTest::newRow("negative to a Sunday") << "30/11/2006" << "-11" << "20/11/2006" << 0;
        QTest::newRow("with a time") << "30/11/2006 10:15" << "1" << "01/12/2006 10:15:00" << 0;
        QTest::newRow("before 1899") << "31/12/1899" << "-3" << "28/12/1899" << 0;
        // Failing rows expect an empty text, since the error leaves the lambda before got is
        // assigned.
        QTest::newRow("past 9999") << "31/12/9999" << "1" << "" << 6;
        QTest::newRow("empty days") << "30/11/2006" << "" << "" << 13;
        QTest::newRow("empty date") << "" << "3" << "" << 13;
    }
    // clang-format on
    void paymentDate()
    {
        QFETCH(QString, purchase);
        QFETCH(QString, days);
        QFETCH(QString, shown);
        QFETCH(int, error);
        QString got;
        const int e = errorOf([&] {
            // The days are read by toDate like the purchase date, so an empty text fails with 13
            // instead of counting as 0.
            const double credit = rt::toDate(days);
            double pay = rt::toDate(rt::toDate(purchase) + credit);
            if (rt::weekday(pay) == 1)
                pay = rt::toDate(pay + 1);
            got = rt::toText(rt::Value::date(pay));
        });
        QCOMPARE(e, error);
        QCOMPARE(got, shown);
    }

    void subtractingDatesGivesDays()
    {
        QCOMPARE(rt::toDate(QStringLiteral("04/12/2006")) - rt::toDate(QStringLiteral("30/11/2006")), 4.0);
        // 2 - (-36158) = 36160: plain subtraction holds across day zero as long as the negative
        // serial has no time of day.
        QCOMPARE(rt::toDate(QStringLiteral("01/01/1900")) - rt::toDate(QStringLiteral("31/12/1800")), 36160.0);
    }

    void currentTimeFromTheClock()
    {
        rt::Clock::setManual(QDateTime(QDate(2006, 12, 25), QTime(14, 30, 15, 900)));
        QCOMPARE(rt::date(), 39076.0);
        QCOMPARE(rt::time(), rt::timeSerial(14, 30, 15)); // whole seconds
        QCOMPARE(rt::now(), 39076.0 + rt::timeSerial(14, 30, 15));
        QCOMPARE(rt::toText(rt::Value::date(rt::time())), QStringLiteral("14:30:15"));
        const double start = rt::time();
        // 65000 ms take 14:30:15.9 to 14:31:20.9; both readings drop the 900 ms, so they differ by
        // 65 whole seconds.
        rt::Clock::advance(65000);
        QCOMPARE(rt::toText(rt::Value::date(rt::time() - start)), QStringLiteral("00:01:05"));
        rt::Clock::setManual(QDateTime(QDate(1890, 6, 1), QTime(6, 0)));
        // The day's serial is negative, so 06:00 is subtracted; adding 0.25 would name 18:00 of
        // the following day.
        QCOMPARE(rt::now(), rt::dateSerial(1890, 6, 1) - 0.25);
        QCOMPARE(rt::toText(rt::Value::date(rt::now())), QStringLiteral("01/06/1890 06:00:00"));
    }

    void dateTimeRoundTrip_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::newRow("2006") << QDateTime(QDate(2006, 12, 25), QTime(18, 0));
        QTest::newRow("1800") << QDateTime(QDate(1800, 1, 1), QTime(6, 30, 1, 250));
        QTest::newRow("day zero noon") << QDateTime(QDate(1899, 12, 30), QTime(12, 0));
        QTest::newRow("last second") << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59));
        QTest::newRow("first day") << QDateTime(QDate(100, 1, 1), QTime(0, 0));
    }
    void dateTimeRoundTrip()
    {
        QFETCH(QDateTime, at);
        const double serial = rt::fromDateTime(at);
        QCOMPARE(rt::toDateTime(serial), at);
        // Qt numbers Monday 1 to Sunday 7; the remainder by 7 plus 1 makes that Sunday 1 to
        // Saturday 7.
        QCOMPARE(rt::weekday(serial), at.date().dayOfWeek() % 7 + 1);
    }

    // A time a hair short of midnight is midnight of the next day, not a time that does not exist.
    void toDateTimeRoundsUpToTheNextDay()
    {
        const double christmas = rt::fromDateTime(QDateTime(QDate(2006, 12, 25), QTime(0, 0)));
        QCOMPARE(rt::toDateTime(christmas - 1e-10), QDateTime(QDate(2006, 12, 25), QTime(0, 0)));
        // 0.4 ms is under half a millisecond, the finest step of QDateTime, so it rounds up;
        // cutting it off would give 23:59:59.999 of the 24th.
        QCOMPARE(rt::toDateTime(christmas - 0.4 / 86400000.0), QDateTime(QDate(2006, 12, 25), QTime(0, 0)));
    }

    void toDateTimeOutOfRange()
    {
        // A null QDateTime fails with 5, while a serial out of range, such as the day before
        // 01/01/0100, fails with 6.
        QCOMPARE(errorOf([] { rt::fromDateTime(QDateTime()); }), 5);
        QCOMPARE(errorOf([] { rt::toDateTime(-657435); }), 6);
        QCOMPARE(errorOf([] { rt::toDateTime(qInf()); }), 6);
    }
};

QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
