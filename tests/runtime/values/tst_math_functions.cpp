#include "test_support.h"
#include "values/conversions.h"
#include "values/math_functions.h"
#include "values/regional_settings.h"

#include <cmath>

class TestMathFunctions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }

    void functions_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("abs");
        QTest::addColumn<double>("fix");
        QTest::addColumn<double>("intPart");
        QTest::addColumn<int>("sign");
        QTest::addColumn<double>("root"); // NaN: invalid argument
        QTest::newRow("16") << "16" << 16.0 << 16.0 << 16.0 << 1 << 4.0;
        QTest::newRow("0") << "0" << 0.0 << 0.0 << 0.0 << 0 << 0.0;
        QTest::newRow("2,5") << "2,5" << 2.5 << 2.0 << 2.0 << 1 << std::sqrt(2.5);
        // Fix cuts toward zero while Int goes down to the next lower whole number, so they part
        // only on negative fractions: -2 against -3 here.
        QTest::newRow("-2,5") << "-2,5" << 2.5 << -2.0 << -3.0 << -1 << qQNaN();
        QTest::newRow("-3 whole") << "-3" << 3.0 << -3.0 << -3.0 << -1 << qQNaN();
        QTest::newRow("-0,1") << "-0,1" << 0.1 << 0.0 << -1.0 << -1 << qQNaN();
    }
    void functions()
    {
        QFETCH(QString, typed);
        QFETCH(double, abs);
        QFETCH(double, fix);
        QFETCH(double, intPart);
        QFETCH(int, sign);
        QFETCH(double, root);
        const double x = rt::toDouble(typed);
        QCOMPARE(rt::Abs(x), abs);
        QCOMPARE(rt::Fix(x), fix);
        QCOMPARE(rt::Int(x), intPart);
        QCOMPARE(rt::Sgn(x), sign);
        // NaN is unequal even to itself under ==, hence isnan; such rows expect error 5 instead of
        // a root.
        if (std::isnan(root)) {
            QCOMPARE(errorOf([&] { rt::Sqr(x); }), 5);
        } else {
            QCOMPARE(rt::Sqr(x), root);
        }
    }

    // The program shows each result through the number-to-text conversion.
    void resultsAsText()
    {
        const double x = rt::toDouble(QStringLiteral("-2,5"));
        QCOMPARE(rt::toText(rt::Abs(x)), QStringLiteral("2,5"));
        QCOMPARE(rt::toText(rt::Fix(x)), QStringLiteral("-2"));
        QCOMPARE(rt::toText(rt::Int(x)), QStringLiteral("-3"));
        QCOMPARE(rt::toText(rt::Fix(-0.5)), QStringLiteral("0")); // no "-0"
    }

    void invalidArgumentDescription()
    {
        try {
            rt::Sqr(-1);
            // Reached only when Sqr returns normally; without it the slot would pass with no error
            // raised.
            QFAIL("no error");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.Number(), 5);
            QVERIFY(!e.Description().isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestMathFunctions)
#include "tst_math_functions.moc"
