/*
 * Drives a small date form through mouse clicks and key presses and checks the payment date it
 * shows: purchase date plus days of credit, moved to Monday when it falls on a Sunday. Each test
 * builds its own Harness from programProject() and fetches the form from it, so no typed text or
 * focus carries over. The table-driven tests set the regional settings first, then build the
 * Harness, then enter the values through calculate(), which relies on retype() for each box.
 * Failed conversions are checked for their error box and for leaving the form usable.
 */
#include "frm_datahora.h"
#include "testing/harness.h"
#include "values/regional_settings.h"

rt::Project programProject();

using rt::testing::Harness;

namespace {
// Replaces the text of a box the way a user would, one key at a time. An empty text is allowed and
// leaves the box empty, which the rows for missing input depend on.
void retype(Harness& h, rt::TextBox& box, const QString& text)
{
    h.click(box);
    // Backspace deletes only to the left of the caret, and the click may have put the caret in the
    // middle of the text. Without End, the loop below could reach the start with text still on the
    // right and never finish.
    h.key(Qt::Key_End);
    while (!box.Text().isEmpty())
        h.key(Qt::Key_Backspace);
    h.type(text);
}

// The purchase date, Tab, the days, Tab, and the space bar on "Calcule".
void calculate(Harness& h, FrmDatahora& f, const QString& compra, const QString& dias)
{
    // The purchase date has to come first: on a fresh form the days box and the button are
    // disabled until something is typed here.
    retype(h, f.txt_datacompra, compra);
    h.key(Qt::Key_Tab);
    retype(h, f.txt_diasprazo, dias);
    h.key(Qt::Key_Tab);
    // A failing QCOMPARE returns from this helper only, so the calling test carries on after it
    // and may report further failures. The check matters because the space bar acts on whichever
    // control has the focus.
    QCOMPARE(h.focusControl(), &f.cmd_calcule);
    h.key(Qt::Key_Space);
}
} // namespace

// Qt Test runs each private slot as a test, apart from init() and the slots ending in _data, which
// supply the rows for the slot of the same name. A test with rows runs once per row.
class TestVespaldo : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each row, so a row that switched to en_US cannot affect the tests
    // after it.
    void init() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }

    void opensWithOnlyThePurchaseDateOpen()
    {
        Harness h(programProject());
        FrmDatahora& f = h.form<FrmDatahora>();
        QCOMPARE(f.Caption(), u"Vespaldo"_qs);
        QCOMPARE(h.focusControl(), &f.txt_datacompra);
        QVERIFY(!f.txt_diasprazo.Enabled());
        QVERIFY(!f.cmd_calcule.Enabled());
        QCOMPARE(f.lbl_diapagamento.Caption(), QString());
        // With the days box and the button disabled, the date box is the only place the focus can
        // go, so Tab comes back to it.
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_datacompra);
    }

    void onceOpenedTheBoxesStayOpen()
    {
        Harness h(programProject());
        FrmDatahora& f = h.form<FrmDatahora>();
        // A single character is enough to open the days box; it need not be a valid date. Erasing
        // it again does not close the box, and the days box opens the button in the same way.
        h.type(u"3"_qs);
        QVERIFY(f.txt_diasprazo.Enabled());
        QVERIFY(!f.cmd_calcule.Enabled());
        h.key(Qt::Key_Backspace);
        QVERIFY(f.txt_diasprazo.Enabled());
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_diasprazo);
        h.type(u"2"_qs);
        QVERIFY(f.cmd_calcule.Enabled());
        h.key(Qt::Key_Backspace);
        QVERIFY(f.cmd_calcule.Enabled());
        // The Tab cycle starting from the days box, which has the focus at this point: button,
        // purchase date, then days again.
        const std::vector<rt::Control*> order{&f.cmd_calcule, &f.txt_datacompra, &f.txt_diasprazo};
        for (rt::Control* c : order) {
            h.key(Qt::Key_Tab);
            QCOMPARE(h.focusControl()->Name(), c->Name());
        }
    }

    // clang-format off
    void thePaymentDate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("compra");
        QTest::addColumn<QString>("dias");
        QTest::addColumn<QString>("shown");
        // 30/11/2006 is a Thursday, so two days lead to Saturday the 2nd, which is kept as a
        // payment day.
        QTest::newRow("Saturday stays") << "pt_BR"
                                        << "30/11/2006"
                                        << "2"
                                        << "02/12/2006";
        // Three days lead to Sunday 03/12/2006, which is shown as Monday the 4th.
        QTest::newRow("Sunday moves to Monday") << "pt_BR"
                                                << "30/11/2006"
                                                << "3"
                                                << "04/12/2006";
        QTest::newRow("a Friday") << "pt_BR"
                                  << "30/11/2006"
                                  << "1"
                                  << "01/12/2006";
        // The Sunday rule applies to the result even when no days are added.
        QTest::newRow("bought on a Sunday, no credit") << "pt_BR"
                                                       << "03/12/2006"
                                                       << "0"
                                                       << "04/12/2006";
        // Seven days back from Sunday 10/12 is Sunday 03/12. The move still goes forward to the
        // 4th, although the days were negative.
        QTest::newRow("back to a Sunday") << "pt_BR"
                                          << "10/12/2006"
                                          << "-7"
                                          << "04/12/2006";
        QTest::newRow("back a day") << "pt_BR"
                                    << "30/11/2006"
                                    << "-1"
                                    << "29/11/2006";
        QTest::newRow("thirty days") << "pt_BR"
                                     << "30/11/2006"
                                     << "30"
                                     << "30/12/2006";
        QTest::newRow("into a leap day") << "pt_BR"
                                         << "28/02/2008"
                                         << "1"
                                         << "29/02/2008";
        QTest::newRow("a two-digit year") << "pt_BR"
                                          << "30/11/06"
                                          << "2"
                                          << "02/12/2006";
        // The text is exactly ten characters long, so it fits the purchase date box. The move to
        // Monday keeps the time of day.
        QTest::newRow("a time of day, on a Sunday") << "pt_BR"
                                                    << "3/12/6 9AM"
                                                    << "0"
                                                    << "04/12/2006 09:00:00";
        // The comma is the decimal separator in pt_BR. Midnight on 30/11 plus 1.5 days is noon on
        // 01/12, and the time is shown because it is not midnight.
        QTest::newRow("half a day of credit") << "pt_BR"
                                              << "30/11/2006"
                                              << "1,5"
                                              << "01/12/2006 12:00:00";
        // The largest result that works. One day more is the overflow row in
        // failuresShowTheErrorBox_data().
        QTest::newRow("the last day") << "pt_BR"
                                      << "30/12/9999"
                                      << "1"
                                      << "31/12/9999";
        QTest::newRow("en Saturday stays") << "en_US"
                                           << "11/30/2006"
                                           << "2"
                                           << "12/2/2006";
        QTest::newRow("en Sunday moves to Monday") << "en_US"
                                                   << "11/30/2006"
                                                   << "3"
                                                   << "12/4/2006";
        QTest::newRow("en half a day") << "en_US"
                                       << "11/30/2006"
                                       << "1.5"
                                       << "12/1/2006 12:00:00 PM";
    }
    // clang-format on

    void thePaymentDate()
    {
        QFETCH(QString, locale);
        QFETCH(QString, compra);
        QFETCH(QString, dias);
        QFETCH(QString, shown);
        rt::RegionalSettings::set(locale);
        Harness h(programProject());
        FrmDatahora& f = h.form<FrmDatahora>();
        calculate(h, f, compra, dias);
        QCOMPARE(f.lbl_diapagamento.Caption(), shown);
        QCOMPARE(rt::testing::accessibleName(f.lbl_diapagamento.widget()), shown);
        // The boxes keep what was typed: "30/11/06" is not rewritten with a four-digit year.
        QCOMPARE(f.txt_datacompra.Text(), compra);
        QCOMPARE(f.txt_diasprazo.Text(), dias);
        QCOMPARE(h.boxes().size(), size_t(0));
        // The label grew to its text, right of its name.
        QVERIFY(f.lbl_diapagamento.Width() > 45);
        QVERIFY(f.lbl_ndiapagamento.Left() + f.lbl_ndiapagamento.Width() <= f.lbl_diapagamento.Left());
    }

    void thePurchaseDateTakesTenCharactersAndTheDaysAny()
    {
        Harness h(programProject());
        FrmDatahora& f = h.form<FrmDatahora>();
        // Sixteen characters are typed and the first ten are kept, so the time is cut off and the
        // result below is a plain date.
        h.type(u"30/11/2006 10:00"_qs);
        QCOMPARE(f.txt_datacompra.Text(), u"30/11/2006"_qs);
        h.key(Qt::Key_Tab);
        // Twelve characters, more than the date box would take. The leading zeros do not change
        // the value, so the days count as 2.
        h.type(u"000000000002"_qs);
        QCOMPARE(f.txt_diasprazo.Text(), u"000000000002"_qs);
        h.click(f.cmd_calcule);
        QCOMPARE(f.lbl_diapagamento.Caption(), u"02/12/2006"_qs);
    }

    // A failing conversion: the error box, the label as the last click left it, the window on.
    // clang-format off
    void failuresShowTheErrorBox_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("compra");
        QTest::addColumn<QString>("dias");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("description");
        // The descriptions stay in Portuguese in the en_US rows too; only the reading and writing
        // of dates and numbers follows the locale.
        const QString mismatch = u"Tipos incompatíveis"_qs, overflow = u"Estouro de capacidade"_qs;
        QTest::newRow("an empty purchase date") << "pt_BR"
                                                << ""
                                                << "2" << 13 << mismatch;
        QTest::newRow("empty days") << "pt_BR"
                                    << "30/11/2006"
                                    << "" << 13 << mismatch;
        QTest::newRow("a partial date") << "pt_BR"
                                        << "30/11"
                                        << "2" << 13 << mismatch;
        QTest::newRow("no such day") << "pt_BR"
                                     << "31/02/2006"
                                     << "2" << 13 << mismatch;
        QTest::newRow("a lone sign as days") << "pt_BR"
                                             << "30/11/2006"
                                             << "-" << 13 << mismatch;
        QTest::newRow("days in words") << "pt_BR"
                                       << "30/11/2006"
                                       << "trinta" << 13 << mismatch;
        QTest::newRow("both unreadable") << "pt_BR"
                                         << "x"
                                         << "y" << 13 << mismatch;
        QTest::newRow("beyond 31/12/9999") << "pt_BR"
                                           << "31/12/9999"
                                           << "1" << 6 << overflow;
        // One day before 01/01/0100 falls below the earliest date, which is reported as an
        // overflow (6), not as a type mismatch (13).
        QTest::newRow("before the year 100") << "pt_BR"
                                             << "01/01/0100"
                                             << "-1" << 6 << overflow;
        // Read in the en_US order, 30 would be the month. The text is rejected and not reread as
        // day and month.
        QTest::newRow("en a Brazilian date") << "en_US"
                                             << "30/11/2006"
                                             << "2" << 13 << mismatch;
        QTest::newRow("en beyond 12/31/9999") << "en_US"
                                              << "12/31/9999"
                                              << "1" << 6 << overflow;
    }
    // clang-format on

    void failuresShowTheErrorBox()
    {
        QFETCH(QString, locale);
        QFETCH(QString, compra);
        QFETCH(QString, dias);
        QFETCH(int, error);
        QFETCH(QString, description);
        rt::RegionalSettings::set(locale);
        Harness h(programProject());
        FrmDatahora& f = h.form<FrmDatahora>();
        const QString good = locale == u"pt_BR" ? u"30/11/2006"_qs : u"11/30/2006"_qs;
        // A good calculation comes first for two reasons: it opens the days box and the button,
        // which a row with an empty purchase date could not do, and it gives the label a text that
        // the failure must leave alone.
        calculate(h, f, good, u"2"_qs);
        const QString before = f.lbl_diapagamento.Caption();
        QVERIFY(!before.isEmpty());
        // The answer is arranged before the click that raises the box, since the test gets no turn
        // of its own while the box waits.
        h.answerNextBox(u"OK"_qs);
        calculate(h, f, compra, dias);
        QCOMPARE(h.boxes().size(), size_t(1));
        const rt::testing::BoxSeen& box = h.boxes()[0];
        QCOMPARE(box.title, u"Vespaldo"_qs);
        QCOMPARE(box.icon, 16);
        QVERIFY2(box.prompt.contains(QString::number(error)) && box.prompt.contains(description),
                 qPrintable(box.prompt));
        QCOMPARE(f.lbl_diapagamento.Caption(), before);
        QCOMPARE(f.txt_datacompra.Text(), compra);
        QCOMPARE(f.txt_diasprazo.Text(), dias);
        QVERIFY(f.txt_diasprazo.Enabled() && f.cmd_calcule.Enabled());
        QVERIFY(!h.ended());
        // The window goes on.
        calculate(h, f, good, u"3"_qs);
        // Three days from 30 November is a Sunday again, so the date differs from the one shown
        // before and proves that the label was written anew.
        QCOMPARE(f.lbl_diapagamento.Caption(), locale == u"pt_BR" ? u"04/12/2006"_qs : u"12/4/2006"_qs);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        h.closeWindow(h.form<FrmDatahora>());
        QVERIFY(h.ended());
    }
};

// The class is declared in a source file, so moc's output has to be included after it; without
// that include its meta-object code would be missing at link time.
RT_TEST_MAIN(TestVespaldo)
#include "test_vespaldo.moc"
