/*
 * Checks a form without buttons that takes the keys itself: Enter prints one line, Esc another,
 * and the other keys tried print nothing. The tests name keys as words, press turns a word into a
 * key stroke or typed text, and the result is read back from the form row by row. Other tests
 * follow the print position when it runs off the bottom edge or when the window is covered or
 * minimised. Each test has its own Harness, so printing starts at row 0.
 */
#include "frm_rovante.h"
#include "testing/harness.h"

rt::Project programProject();

using rt::testing::Harness;

namespace {
const QString enterLine = u"Você apertou a tecla Enter"_qs;
const QString escLine = u"Você apertou a tecla Esc"_qs;

// A key by its name on the keyboard.
void press(Harness& h, const QString& name)
{
    // Names found here are sent as key strokes with their modifiers, and any other string is typed
    // as text. A misspelt key name would therefore be typed letter by letter instead of failing.
    static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
        {u"Enter"_qs, {Qt::Key_Return, {}}},
        {u"keypad Enter"_qs, {Qt::Key_Enter, Qt::KeypadModifier}},
        {u"Shift+Enter"_qs, {Qt::Key_Return, Qt::ShiftModifier}},
        {u"Esc"_qs, {Qt::Key_Escape, {}}},
        {u"Space"_qs, {Qt::Key_Space, {}}},
        {u"Backspace"_qs, {Qt::Key_Backspace, {}}},
        {u"Tab"_qs, {Qt::Key_Tab, {}}},
        {u"F1"_qs, {Qt::Key_F1, {}}},
    };
    if (keys.contains(name))
        h.key(keys[name].first, keys[name].second);
    else
        h.type(name);
}

// The printed lines from the top; the line after them is bare.
void checkLines(Harness& h, rt::Form& f, const QStringList& lines)
{
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(h.showsPrintedLine(f, i, lines[i]), qPrintable(u"line %1: %2"_qs.arg(i).arg(lines[i])));
    // The row below the last expected one must be bare, which catches a key that printed twice.
    // With an empty list this is row 0, so the form must show no line at the top.
    QVERIFY2(h.showsPrintedLine(f, int(lines.size()), QString()), "a line too many");
}
} // namespace

class TestRovanteKeys : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheFormTakingTheKeys()
    {
        Harness h(programProject());
        FrmRovante& f = h.form<FrmRovante>();
        QCOMPARE(f.Caption(), u"Rovante"_qs);
        QCOMPARE(f.lbl_aperteenter.Caption(), u"Aperte Enter"_qs);
        QCOMPARE(f.lbl_aperteesc.Caption(), u"Aperte Esc"_qs);
        // The focus control is the form itself and not one of its labels, so the keys go straight
        // to the form.
        QCOMPARE(h.focusControl(), &f);
        QCOMPARE(QApplication::activeWindow(), f.window());
        checkLines(h, f, {});
    }

    void eachEnterAndEscPrintsItsLine_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Enter, Esc, Enter")
            << QStringList{"Enter", "Esc", "Enter"} << QStringList{enterLine, escLine, enterLine};
        QTest::newRow("Esc twice") << QStringList{"Esc", "Esc"} << QStringList{escLine, escLine};
        QTest::newRow("the keypad's Enter") << QStringList{"keypad Enter"} << QStringList{enterLine};
        // The modifier makes no difference: Shift with Enter prints the same line as Enter alone.
        QTest::newRow("Shift with Enter") << QStringList{"Shift+Enter"} << QStringList{enterLine};
        // None of these is in the table of press, so they go through h.type as characters.
        QTest::newRow("letters, digits, signs") << QStringList{"a", "Z", "5", "!", "ç"} << QStringList{};
        QTest::newRow("keys that type no character") << QStringList{"Space", "Backspace", "Tab", "F1"} << QStringList{};
        // The letter takes up no row: escLine is in row 0 and enterLine follows directly in row 1.
        QTest::newRow("a letter between") << QStringList{"Esc", "x", "Enter"} << QStringList{escLine, enterLine};
    }
    void eachEnterAndEscPrintsItsLine()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, lines);
        Harness h(programProject());
        FrmRovante& f = h.form<FrmRovante>();
        for (const QString& k : keys)
            press(h, k);
        checkLines(h, f, lines);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // The check itself tells the two lines apart.
    void theLinesDiffer()
    {
        Harness h(programProject());
        FrmRovante& f = h.form<FrmRovante>();
        press(h, u"Esc"_qs);
        // Without this, a showsPrintedLine that accepted any text would let the other tests pass.
        // Row 0 holds escLine here, so both the other line and a bare row must be refused.
        QVERIFY(!h.showsPrintedLine(f, 0, enterLine));
        QVERIFY(!h.showsPrintedLine(f, 0, QString()));
    }

    void linesBelowTheBottomEdgeAreNotSeen()
    {
        Harness h(programProject());
        FrmRovante& f = h.form<FrmRovante>();
        // Even turns press Enter and odd ones Esc, so the expected text of a row follows from its
        // number.
        for (int i = 0; i < 20; ++i)
            press(h, i % 2 ? u"Esc"_qs : u"Enter"_qs);
        QVERIFY(!h.ended());
        QVERIFY(f.CurrentY() > f.Height());
        // Counts the whole rows that fit, since the integer division drops a row cut off by the
        // edge: a height of 200 with lines of 16 gives 12, so rows 0 to 11 are checked.
        const int rows = f.window()->client()->height() / QFontMetrics(f.window()->client()->font()).height();
        for (int i = 0; i < rows; ++i)
            QVERIFY(h.showsPrintedLine(f, i, i % 2 ? escLine : enterLine));
        // And the keys go on being taken.
        const int y = f.CurrentY();
        press(h, u"Enter"_qs);
        // The new line is out of sight, so the moved print position is the evidence that the key
        // was handled.
        QVERIFY(f.CurrentY() > y);
    }

    void coveringOrMinimisingClearsTheLines_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("covered and uncovered") << false;
        QTest::newRow("minimised and restored") << true;
    }
    void coveringOrMinimisingClearsTheLines()
    {
        QFETCH(bool, minimise);
        Harness h(programProject());
        FrmRovante& f = h.form<FrmRovante>();
        press(h, u"Enter"_qs);
        press(h, u"Esc"_qs);
        if (minimise)
            h.minimiseAndRestore(f);
        else
            h.uncover(f, f.window()->client()->rect());
        checkLines(h, f, {});
        // Printing starts again where the position stood.
        press(h, u"Esc"_qs);
        // Enter and Esc had filled rows 0 and 1 before the clearing, so this line lands in row 2
        // below two bare ones.
        checkLines(h, f, {QString(), QString(), escLine});
        // The clearing takes the printed text alone; the label keeps its caption.
        QCOMPARE(f.lbl_aperteenter.Caption(), u"Aperte Enter"_qs);
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        press(h, u"Enter"_qs);
        h.closeWindow(h.form<FrmRovante>());
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestRovanteKeys)
#include "test_rovante_keys.moc"
