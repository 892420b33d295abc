/*
 * Checks a form that compares a date typed into a masked box with today and answers whether it is
 * later, earlier or the same. The tests set the runtime's clock through the Harness and the day
 * and month order through RegionalSettings, type the digits, run the comparison by click or by
 * Enter, and read the answer label. Entries that are no date must raise an error box and leave
 * entry and answer alone. The last tests reach the masked box through the accessibility interface.
 */
#include "frm_tolvaro.h"
#include "testing/harness.h"
#include "values/clock.h"
#include "values/regional_settings.h"

#include <QAccessible>
#include <QLineEdit>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// The moment the clock is set to in most tests, so that today is 30/11/2006 whatever day they run
// on. It is the last day of a month, so tomorrow changes the month as well.
const QDateTime morning(QDate(2006, 11, 30), QTime(10, 0, 0));
// Each name says where the typed date lies as seen from today: after means that it is later than
// today.
const QString after = u"Data digitada é maior que a data de hoje"_qs;
const QString before = u"Data digitada é menor que a data de hoje"_qs;
const QString equal = u"Data digitada é igual que a data de hoje"_qs;

// Enter works from inside the entry and leaves the focus there, while the click moves it to the
// button.
void execute(Harness& h, FrmTolvaro& f, bool byEnter)
{
    if (byEnter)
        h.key(Qt::Key_Return);
    else
        h.click(f.cmd_execute);
}

// The runtime's error box: its number and description, answered with OK.
void checkErrorBox(Harness& h, int number, const QString& description)
{
    // Expects exactly one box since the Harness was started, so it fits a test that has caused a
    // single failure.
    QCOMPARE(h.boxes().size(), std::size_t(1));
    const auto& box = h.boxes().front();
    QCOMPARE(box.icon, 16);
    QCOMPARE(box.title, u"Tolvaro"_qs);
    QVERIFY2(box.prompt.contains(QString::number(number)) && box.prompt.contains(description), qPrintable(box.prompt));
    QVERIFY(!h.ended());
}
} // namespace

class TestTolvaro : public QObject
{
    Q_OBJECT

private slots:
    void init() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }
    // Runs once after the last test. init sets the locale before a test but not after it, so an
    // en_US row could otherwise leave its setting behind.
    void cleanupTestCase() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }

    void opensOnTheEmptyMaskWithExecuteDisabled()
    {
        Harness h(programProject(), morning);
        FrmTolvaro& f = h.form<FrmTolvaro>();
        QCOMPARE(f.Caption(), u"Tolvaro"_qs);
        QCOMPARE(f.lbl_data.Caption(), u"Digite Uma Data"_qs);
        QCOMPARE(f.cmd_execute.Caption(), u"Execute"_qs);
        QCOMPARE(f.msk_data.Text(), u"__/__/____"_qs);
        QCOMPARE(f.lbl_resposta.Caption(), QString());
        // The button starts disabled and is enabled by the first change to the entry, not by a
        // complete date.
        QVERIFY(!f.cmd_execute.Enabled());
        QCOMPARE(h.focusControl(), &f.msk_data);
        // Enter does nothing while "Execute" is disabled.
        h.key(Qt::Key_Return);
        QCOMPARE(f.lbl_resposta.Caption(), QString());
        QCOMPARE(h.boxes().size(), std::size_t(0));
        // A sizable window with a maximise button.
        QVERIFY(f.window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    }

    // The typed date against today (30/11/2006 by the runtime's clock), in the regional order.
    // clang-format off
    void theDateAgainstToday_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("pt_BR yesterday") << "pt_BR" << "29112006" << before << false;
        QTest::newRow("pt_BR today") << "pt_BR" << "30112006" << equal << false;
        // The digits are typed without slashes, which the mask already holds: 01122006 becomes
        // 01/12/2006, the day after the clock's 30/11/2006.
        QTest::newRow("pt_BR tomorrow") << "pt_BR" << "01122006" << after << false;
        QTest::newRow("pt_BR tomorrow by Enter") << "pt_BR" << "01122006" << after << true;
        QTest::newRow("pt_BR today by Enter") << "pt_BR" << "30112006" << equal << true;
        QTest::newRow("pt_BR a year before") << "pt_BR" << "30112005" << before << false;
        // This row and the next try the far ends of the dates that are accepted, 31/12/9999 and
        // 01/01/0100. A year below 100 fails, as the table of bad entries shows.
        QTest::newRow("pt_BR the last day") << "pt_BR" << "31129999" << after << false;
        QTest::newRow("pt_BR the first year") << "pt_BR" << "01010100" << before << false;
        QTest::newRow("en_US yesterday") << "en_US" << "11292006" << before << false;
        QTest::newRow("en_US today") << "en_US" << "11302006" << equal << true;
        // Month first: 12012006 stands for 1 December here, while pt_BR would read it as 12
        // January and answer that it is earlier.
        QTest::newRow("en_US tomorrow") << "en_US" << "12012006" << after << false;
    }
    // clang-format on
    void theDateAgainstToday()
    {
        QFETCH(QString, locale);
        QFETCH(QString, digits);
        QFETCH(QString, answer);
        QFETCH(bool, byEnter);
        rt::RegionalSettings::set(locale);
        Harness h(programProject(), morning);
        FrmTolvaro& f = h.form<FrmTolvaro>();
        // The entry has the focus when the form opens, so the digits need no click before them.
        h.type(digits);
        QVERIFY(f.cmd_execute.Enabled());
        // The entry with its slashes is kept, to show that the comparison does not rewrite it.
        const QString entry = f.msk_data.Text();
        execute(h, f, byEnter);
        QCOMPARE(f.lbl_resposta.Caption(), answer);
        QCOMPARE(f.msk_data.Text(), entry);
        QCOMPARE(h.boxes().size(), std::size_t(0));
        // The label sizes itself to the text.
        QVERIFY(f.lbl_resposta.Width() > 45);
    }

    // Today is read at every click: the same entry answers otherwise after midnight.
    void todayIsReadAtEveryClick()
    {
        Harness h(programProject(), QDateTime(QDate(2006, 11, 30), QTime(23, 59, 59)));
        FrmTolvaro& f = h.form<FrmTolvaro>();
        h.type(u"01122006"_qs);
        h.click(f.cmd_execute);
        QCOMPARE(f.lbl_resposta.Caption(), after);
        // Carries the clock from 23:59:59 past midnight into 1 December, the date that was typed,
        // so the answer turns from later to equal without a change to the entry.
        h.advance(2000);
        h.click(f.cmd_execute);
        QCOMPARE(f.lbl_resposta.Caption(), equal);
        // Sets the clock straight to 2 December, a day after the typed date, so the third answer
        // is that the date is earlier.
        rt::Clock::setManual(QDateTime(QDate(2006, 12, 2), QTime(8, 0, 0)));
        h.key(Qt::Key_Return);
        QCOMPARE(f.lbl_resposta.Caption(), before);
    }

    // The first change enables "Execute" for good: erasing every digit leaves it enabled.
    void executeStaysEnabledOnceChanged()
    {
        Harness h(programProject(), morning);
        FrmTolvaro& f = h.form<FrmTolvaro>();
        h.type(u"3"_qs);
        QVERIFY(f.cmd_execute.Enabled());
        h.key(Qt::Key_Backspace);
        // The entry looks as it did at the start, yet the button stays enabled: what counts is
        // that a change took place, not what the box holds now.
        QCOMPARE(f.msk_data.Text(), u"__/__/____"_qs);
        QVERIFY(f.cmd_execute.Enabled());
        // Execute is now a tab stop, before the entry.
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.cmd_execute);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.msk_data);
    }

    // An entry that is no date: the runtime's error box; the answer label and the entry keep
    // what they held, and the window goes on.
    // clang-format off
    void anEntryThatIsNoDate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        const QString mismatch = u"Tipos incompatíveis"_qs;
        // The \b in the keys is sent as a Backspace by the test. The typed digit enables the
        // button, and erasing it leaves an empty mask that can still be executed.
        QTest::newRow("one digit typed and erased") << "pt_BR" << "3\b" << "__/__/____" << 13 << mismatch;
        // The places not filled stay as underscores in the text, so a partial date is refused as a
        // type mismatch instead of being completed with the current year.
        QTest::newRow("day and month only") << "pt_BR" << "2512" << "25/12/____" << 13 << mismatch;
        QTest::newRow("all but the last digit") << "pt_BR" << "2512200" << "25/12/200_" << 13 << mismatch;
        QTest::newRow("00/00/0000") << "pt_BR" << "00000000" << "00/00/0000" << 13 << mismatch;
        QTest::newRow("day 32") << "pt_BR" << "32012006" << "32/01/2006" << 13 << mismatch;
        QTest::newRow("31 February") << "pt_BR" << "31022006" << "31/02/2006" << 13 << mismatch;
        QTest::newRow("month 13") << "pt_BR" << "01132006" << "01/13/2006" << 13 << mismatch;
        // Read month first, 25 would be the month. The entry is refused; day and month are not
        // exchanged to make it fit.
        QTest::newRow("en_US day first") << "en_US" << "25122006" << "25/12/2006" << 13 << mismatch;
        QTest::newRow("en_US partial") << "en_US" << "1225" << "12/25/____" << 13 << mismatch;
        // A real calendar day, but before the earliest year accepted, so the error is 6 for
        // overflow and not 13 for a mismatch.
        QTest::newRow("before the year 100") << "pt_BR" << "01010099" << "01/01/0099" << 6
                                             << u"Estouro de capacidade"_qs;
    }
    // clang-format on
    void anEntryThatIsNoDate()
    {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        QFETCH(QString, entry);
        QFETCH(int, number);
        QFETCH(QString, description);
        rt::RegionalSettings::set(locale);
        Harness h(programProject(), morning);
        FrmTolvaro& f = h.form<FrmTolvaro>();
        // A first answer, which the failing click must leave.
        h.type(locale == u"pt_BR" ? u"29112006"_qs : u"11292006"_qs);
        h.click(f.cmd_execute);
        QCOMPARE(f.lbl_resposta.Caption(), before);
        // The click on the button took the focus away. It has to return to the entry before the
        // old date can be selected and erased.
        h.click(f.msk_data);
        f.msk_data.lineEdit()->selectAll();
        h.key(Qt::Key_Backspace);
        // Sends the keys one by one, since a Backspace has to go as a key stroke and not as typed
        // text.
        for (const QChar c : keys) {
            if (c == u'\b')
                h.key(Qt::Key_Backspace);
            else
                h.type(QString(c));
        }
        // Makes sure the mask holds what the row describes before it is executed; otherwise the
        // error could come from a different entry.
        QCOMPARE(f.msk_data.Text(), entry);
        // Arranged in advance because the box opens while the Enter below is being handled.
        h.answerNextBox(u"OK"_qs);
        h.key(Qt::Key_Return);
        checkErrorBox(h, number, description);
        QCOMPARE(f.lbl_resposta.Caption(), before);
        QCOMPARE(f.msk_data.Text(), entry);
        QVERIFY(f.cmd_execute.Enabled());
        // The Enter pressed the button from within the entry, so the focus is still there after
        // the box has closed and the user can correct the date at once.
        QCOMPARE(h.focusControl(), &f.msk_data);
        // The window goes on: a whole date typed over it gets its answer.
        f.msk_data.lineEdit()->selectAll();
        // With everything selected, the first digit replaces the old entry and the rest fill the
        // mask from the start.
        h.type(locale == u"pt_BR" ? u"01122006"_qs : u"12012006"_qs);
        h.click(f.cmd_execute);
        QCOMPARE(f.lbl_resposta.Caption(), after);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void theEntryAsAScreenReaderGetsIt()
    {
        Harness h(programProject(), morning);
        FrmTolvaro& f = h.form<FrmTolvaro>();
        h.type(u"30"_qs);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.msk_data.widget());
        QCOMPARE(a->role(), QAccessible::EditableText);
        // A screen reader gets the whole mask of ten characters, with the slashes and the
        // underscores of the empty places, and not just the two digits typed.
        QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), u"30/__/____"_qs);
        QVERIFY(a->state().focused);
    }

    // Text a screen reader inserts goes through the mask as typed: letters change nothing (and
    // so leave "Execute" disabled); a date set as the box's value is the entry "Execute" answers for.
    void aScreenReaderEditsTheDateThroughTheMask()
    {
        Harness h(programProject(), morning);
        FrmTolvaro& f = h.form<FrmTolvaro>();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.msk_data.widget());
        a->editableTextInterface()->insertText(0, u"xyz"_qs);
        QCOMPARE(f.msk_data.Text(), u"__/__/____"_qs);
        // The control's own text and that of the line edit inside it are both checked, so a text
        // let in by one and not by the other would be noticed.
        QCOMPARE(f.msk_data.lineEdit()->text(), u"__/__/____"_qs);
        QVERIFY(!f.cmd_execute.Enabled());
        // Setting the value counts as a change like typing does: the mask takes the date and the
        // button becomes enabled.
        a->setText(QAccessible::Value, u"01/12/2006"_qs);
        QCOMPARE(f.msk_data.lineEdit()->text(), u"01/12/2006"_qs);
        QVERIFY(f.cmd_execute.Enabled());
        h.click(f.cmd_execute);
        QCOMPARE(f.lbl_resposta.Caption(), after);
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject(), morning);
        // Leaves a half-typed date in the box, which must not keep the window from closing.
        h.type(u"12"_qs);
        h.closeWindow(h.form<FrmTolvaro>());
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestTolvaro)
#include "test_tolvaro.moc"
