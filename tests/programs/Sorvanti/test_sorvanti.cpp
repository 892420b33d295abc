/*
 * Checks a form that takes a typed number and shows its ABS, FIX, INT, SGN and SQR in five labels,
 * under Brazilian and American number formats. The tests fill the box and click the button through
 * execute, then compare the captions read by results with those built by rows. When a function
 * fails, an error box appears and the labels not yet reached keep their old text, so the failure
 * test runs a good number first and then looks for its remains.
 */
#include "frm_sorvanti.h"
#include "testing/harness.h"
#include "values/regional_settings.h"

rt::Project programProject();

using rt::testing::Harness;

namespace {
// The five result labels, top to bottom.
QStringList results(FrmSorvanti& f)
{
    // The order must be the same as that of the prefixes in rows, because captions and expected
    // values are compared by position.
    return {f.lbl_abs.Caption(), f.lbl_fix.Caption(), f.lbl_int.Caption(), f.lbl_sgn.Caption(), f.lbl_sqr.Caption()};
}

// Builds the expected captions by putting the prefix of the same position before each value: "2,5"
// in first place becomes "Função ABS: 2,5". There are five prefixes, so the list may hold five
// values at most.
QStringList rows(const QStringList& values)
{
    static const QStringList prefixes{u"Função ABS: "_qs, u"Função FIX: "_qs, u"Função INT: "_qs, u"Função SGN: "_qs,
                                      u"Função SQR: "_qs};
    QStringList out;
    for (int i = 0; i < values.size(); ++i)
        out << prefixes[i] + values[i];
    return out;
}

// Empties the box with the keyboard, types the number and clicks "Execute" with the mouse.
void execute(Harness& h, FrmSorvanti& f, const QString& number)
{
    h.click(f.txt_digitenumero);
    // Backspace erases to the left of the caret, so the caret must be at the end first. Anything
    // to its right would never go, and the loop below would not finish.
    h.key(Qt::Key_End);
    while (!f.txt_digitenumero.Text().isEmpty())
        h.key(Qt::Key_Backspace);
    // An empty number leaves the box empty, which is how the rows for an empty entry are made.
    h.type(number);
    h.click(f.cmd_execute);
}
} // namespace

class TestSorvanti : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row. The locale outlives
    // the Harness, so without this a test after an en_US row would still read numbers the American
    // way.
    void init() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }

    void opensEmptyWithTheFocusInTheBox()
    {
        Harness h(programProject());
        FrmSorvanti& f = h.form<FrmSorvanti>();
        QCOMPARE(f.Caption(), u"Sorvanti"_qs);
        QCOMPARE(f.txt_digitenumero.Text(), QString());
        // Before the first click the labels are wholly empty, without even their prefixes.
        QCOMPARE(results(f), QStringList(5, QString()));
        QVERIFY(f.cmd_execute.Enabled());
        QCOMPARE(h.focusControl(), &f.txt_digitenumero);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.cmd_execute);
        // The box and the button are the only two tab stops, so the second Tab is back in the box.
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_digitenumero);
    }

    // clang-format off
    void fiveFunctionsOfTheNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("16") << "pt_BR"
                            << "16" << QStringList{"16", "16", "16", "1", "4"};
        QTest::newRow("0") << "pt_BR"
                           << "0" << QStringList{"0", "0", "0", "0", "0"};
        // For a positive number FIX and INT agree, both giving 2. The root is shown with 15
        // significant digits and, like the entry, with the decimal sign of the locale.
        QTest::newRow("2,5") << "pt_BR"
                             << "2,5" << QStringList{"2,5", "2", "2", "1", "1,58113883008419"};
        QTest::newRow("0,25") << "pt_BR"
                              << "0,25" << QStringList{"0,25", "0", "0", "1", "0,5"};
        // The dots are accepted as thousands separators on reading, but the results are written
        // without them.
        QTest::newRow("thousands") << "pt_BR"
                                   << "1.000.000"
                                   << QStringList{"1000000", "1000000", "1000000", "1", "1000"};
        QTest::newRow("en 16") << "en_US"
                               << "16" << QStringList{"16", "16", "16", "1", "4"};
        QTest::newRow("en 0") << "en_US"
                              << "0" << QStringList{"0", "0", "0", "0", "0"};
        QTest::newRow("en 2.5") << "en_US"
                                << "2.5" << QStringList{"2.5", "2", "2", "1", "1.58113883008419"};
    }
    // clang-format on

    void fiveFunctionsOfTheNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        // Replaces what init has set, and comes before the Harness so that the program starts with
        // the locale of the row.
        rt::RegionalSettings::set(locale);
        Harness h(programProject());
        FrmSorvanti& f = h.form<FrmSorvanti>();
        execute(h, f, typed);
        QCOMPARE(results(f), rows(shown));
        // The click leaves the entry as it was typed; "1.000.000" keeps its dots although the
        // results have none.
        QCOMPARE(f.txt_digitenumero.Text(), typed);
        QCOMPARE(h.boxes().size(), size_t(0));
        // Each label sized itself to its caption, and a screen reader reads it.
        QVERIFY(f.lbl_sqr.Width() > 45);
        QCOMPARE(rt::testing::accessibleName(f.lbl_fix.widget()), rows(shown)[1]);
    }

    // A failing row shows the error box; the rows it did not reach keep what the last click
    // showed, and the window goes on.
    // clang-format off
    void failuresShowTheErrorBoxAndTheWindowGoesOn_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("shown");
        const QString mismatch = u"Tipos incompatíveis"_qs;
        const QString invalid = u"Chamada de procedimento ou argumento inválido"_qs;
        // What the run with 16 leaves in the labels. Entries that are no number fail before the
        // first label is written, so all five values remain.
        const QStringList untouched{"16", "16", "16", "1", "4"};
        // FIX cuts towards zero and gives -2, INT goes down to -3. The root of a negative number
        // raises error 5, so the first four labels are new and the last keeps the 4 from the run
        // with 16.
        QTest::newRow("-2,5") << "pt_BR"
                              << "-2,5" << 5 << invalid << QStringList{"2,5", "-2", "-3", "-1", "4"};
        // FIX cuts -0,5 to zero, which must be shown as "0" without a minus, while INT goes down
        // to -1.
        QTest::newRow("-0,5: no negative zero")
            << "pt_BR"
            << "-0,5" << 5 << invalid << QStringList{"0,5", "0", "-1", "-1", "4"};
        // A whole number has nothing to cut off, so FIX and INT agree even below zero.
        QTest::newRow("-16") << "pt_BR"
                             << "-16" << 5 << invalid << QStringList{"16", "-16", "-16", "-1", "4"};
        QTest::newRow("empty") << "pt_BR"
                               << "" << 13 << mismatch << untouched;
        QTest::newRow("a lone minus") << "pt_BR"
                                      << "-" << 13 << mismatch << untouched;
        QTest::newRow("a lone comma") << "pt_BR"
                                      << "," << 13 << mismatch << untouched;
        QTest::newRow("letters") << "pt_BR"
                                 << "dez" << 13 << mismatch << untouched;
        QTest::newRow("en -2.5") << "en_US"
                                 << "-2.5" << 5 << invalid << QStringList{"2.5", "-2", "-3", "-1", "4"};
        QTest::newRow("en empty") << "en_US"
                                  << "" << 13 << mismatch << untouched;
        // The comma is no decimal sign in en_US: the entry is refused, not read as 2.5 or as 25.
        QTest::newRow("en a Brazilian comma") << "en_US"
                                              << "2,5" << 13 << mismatch << untouched;
    }
    // clang-format on

    void failuresShowTheErrorBoxAndTheWindowGoesOn()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(int, error);
        QFETCH(QString, description);
        QFETCH(QStringList, shown);
        rt::RegionalSettings::set(locale);
        Harness h(programProject());
        FrmSorvanti& f = h.form<FrmSorvanti>();
        // Fills the labels with known values first, so that the rows a failing run does not reach
        // can be told from those it wrote.
        execute(h, f, u"16"_qs);
        // The answer is arranged before the click, because the box opens while the click is being
        // handled.
        h.answerNextBox(u"OK"_qs);
        execute(h, f, typed);
        QCOMPARE(h.boxes().size(), size_t(1));
        const rt::testing::BoxSeen& box = h.boxes()[0];
        QCOMPARE(box.title, u"Sorvanti"_qs);
        QCOMPARE(box.icon, 16);
        // Only the error number and its description are required in the prompt; the words around
        // them are left open.
        QVERIFY2(box.prompt.contains(QString::number(error)) && box.prompt.contains(description),
                 qPrintable(box.prompt));
        QCOMPARE(results(f), rows(shown));
        QCOMPARE(f.txt_digitenumero.Text(), typed);
        QVERIFY(!h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
        // The window works on.
        execute(h, f, u"0"_qs);
        QCOMPARE(results(f), rows({"0", "0", "0", "0", "0"}));
        // Still one box in all: the good number after the failure raised no other.
        QCOMPARE(h.boxes().size(), size_t(1));
    }

    void theSpaceBarOnTheButtonExecutes()
    {
        Harness h(programProject());
        FrmSorvanti& f = h.form<FrmSorvanti>();
        // Typed without a click, since the box has the focus when the form opens. The Tab then
        // leads to the button, which the space bar presses.
        h.type(u"9"_qs);
        h.key(Qt::Key_Tab);
        h.key(Qt::Key_Space);
        QCOMPARE(results(f), rows({"9", "9", "9", "1", "3"}));
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        h.closeWindow(h.form<FrmSorvanti>());
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestSorvanti)
#include "test_sorvanti.moc"
