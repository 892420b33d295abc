/*
 * Drives a form with two buttons as a user would and checks which line of text a key or a click
 * prints on it. Each test starts its own Harness on the project, takes the form from it, sends the
 * input and reads the printed lines back through checkLines, so it begins with a form that has
 * nothing printed. A function ending in _data fills a table, and Qt Test runs the function of the
 * same name once for each row.
 */
#include "frm_rovante.h"
#include "testing/harness.h"

#include <QAccessible>

rt::Project programProject();

using rt::testing::Harness;

namespace {
const QString enterLine = u"Você apertou a tecla Enter"_qs;
const QString escLine = u"Você apertou a tecla Esc"_qs;

// Checks the printed lines from row 0 down and then that the row after them is bare, so an empty
// list means that nothing may be printed. By default a failing QVERIFY2 returns from this helper
// alone: the test is marked failed, but its next statement still runs.
void checkLines(Harness& h, rt::Form& f, const QStringList& lines)
{
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(h.showsPrintedLine(f, i, lines[i]), qPrintable(u"line %1: %2"_qs.arg(i).arg(lines[i])));
    QVERIFY2(h.showsPrintedLine(f, int(lines.size()), QString()), "a line too many");
}
} // namespace

class TestRovanteButtons : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheFocusOnAperteEnter()
    {
        Harness h(programProject());
        FrmRovante& f = h.form<FrmRovante>();
        QCOMPARE(f.Caption(), u"Rovante"_qs);
        QCOMPARE(f.cmd_ok.Caption(), u"Aperte Enter"_qs);
        QCOMPARE(f.cmd_cancelar.Caption(), u"Aperte Esc"_qs);
        QCOMPARE(h.focusControl(), &f.cmd_ok);
        // The key table below rests on these two properties: Enter reaches cmd_ok and Esc reaches
        // cmd_cancelar without either having to hold the focus.
        QVERIFY(f.cmd_ok.Default() && f.cmd_cancelar.Cancel());
        checkLines(h, f, {});
    }

    // Which key clicks which button follows the default and cancel rules; the focus stays put.
    // clang-format off
    void whatEachKeyPrints_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("line");
        QTest::newRow("Esc on Aperte Enter") << "cmd_ok" << "Esc" << escLine;
        QTest::newRow("Esc on Aperte Esc") << "cmd_cancelar" << "Esc" << escLine;
        QTest::newRow("Enter on Aperte Enter") << "cmd_ok" << "Enter" << enterLine;
        // A focused button takes Enter before the default one does, so this row expects the Esc
        // line although cmd_ok is the default button.
        QTest::newRow("Enter on Aperte Esc") << "cmd_cancelar" << "Enter" << escLine;
        QTest::newRow("keypad Enter on Aperte Enter") << "cmd_ok" << "keypad Enter" << enterLine;
        QTest::newRow("Space on Aperte Enter") << "cmd_ok" << "Space" << enterLine;
        QTest::newRow("Space on Aperte Esc") << "cmd_cancelar" << "Space" << escLine;
        // An empty line stands for a key that prints nothing.
        QTest::newRow("a letter") << "cmd_ok" << "a" << QString();
    }
    // clang-format on
    void whatEachKeyPrints()
    {
        QFETCH(QString, focus);
        QFETCH(QString, action);
        QFETCH(QString, line);
        Harness h(programProject());
        FrmRovante& f = h.form<FrmRovante>();
        // The form opens with the focus on cmd_ok, so a single Tab is needed for the rows that
        // start on the other button.
        if (focus == u"cmd_cancelar")
            h.key(Qt::Key_Tab); // as a user gets there
        // Kept so that the end of the test can tell that the key clicked a button without moving
        // the focus. The name check stops a row that did not start where it says.
        rt::Control* focused = h.focusControl();
        QCOMPARE(focused->Name(), focus);
        if (action == u"Esc")
            h.key(Qt::Key_Escape);
        else if (action == u"Enter")
            h.key(Qt::Key_Return);
        else if (action == u"keypad Enter")
            h.key(Qt::Key_Enter, Qt::KeypadModifier);
        else if (action == u"Space")
            h.key(Qt::Key_Space);
        else
            h.type(action);
        checkLines(h, f, line.isEmpty() ? QStringList{} : QStringList{line});
        QCOMPARE(h.focusControl(), focused);
    }

    void aMouseClickPrintsTheButtonsLine_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("line");
        QTest::newRow("Aperte Esc") << "cmd_cancelar" << escLine;
        QTest::newRow("Aperte Enter") << "cmd_ok" << enterLine;
    }
    void aMouseClickPrintsTheButtonsLine()
    {
        QFETCH(QString, button);
        QFETCH(QString, line);
        Harness h(programProject());
        FrmRovante& f = h.form<FrmRovante>();
        auto& b = f.control<rt::CommandButton>(button);
        h.click(b);
        checkLines(h, f, {line});
        // Unlike a key, a click takes the focus along. The cmd_cancelar row proves it, since the
        // focus starts on cmd_ok.
        QCOMPARE(h.focusControl(), &b);
    }

    // One line a key, one under the other; those below the edge are not seen.
    void theLinesAccumulateDownwards()
    {
        Harness h(programProject());
        FrmRovante& f = h.form<FrmRovante>();
        h.key(Qt::Key_Escape);
        h.key(Qt::Key_Return);
        // The Tab moves to cmd_cancelar, so the same Enter key that printed enterLine in row 1
        // prints escLine in row 2.
        h.key(Qt::Key_Tab);
        h.key(Qt::Key_Return);
        checkLines(h, f, {escLine, enterLine, escLine});
        // Ten more lines make thirteen, enough to carry the print position past the bottom of the
        // form.
        for (int i = 0; i < 10; ++i)
            h.key(Qt::Key_Escape);
        QVERIFY(f.CurrentY() > f.Height());
        QVERIFY(!h.ended());
        h.click(f.cmd_ok);
        // Row 0 still holds the first line, so printing below the edge has neither scrolled the
        // form nor started over at the top.
        QVERIFY(h.showsPrintedLine(f, 0, escLine));
    }

    void coveringClearsTheLines()
    {
        Harness h(programProject());
        FrmRovante& f = h.form<FrmRovante>();
        h.key(Qt::Key_Return);
        h.key(Qt::Key_Escape);
        h.uncover(f, f.window()->client()->rect());
        checkLines(h, f, {});
        h.key(Qt::Key_Return);
        // Uncovering wipes the text but not the print position: two lines were printed before, so
        // the next one lands in row 2 and rows 0 and 1 stay bare.
        checkLines(h, f, {QString(), QString(), enterLine});
        h.minimiseAndRestore(f);
        checkLines(h, f, {});
    }

    void theButtonsAsAScreenReaderGetsThem()
    {
        Harness h(programProject());
        FrmRovante& f = h.form<FrmRovante>();
        for (rt::CommandButton* b : {&f.cmd_ok, &f.cmd_cancelar}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b->widget());
            QCOMPARE(a->role(), QAccessible::Button);
            // The name a screen reader gets must be the caption, not the control's name in the
            // code.
            QCOMPARE(a->text(QAccessible::Name), b->Caption());
        }
        QVERIFY(QAccessible::queryAccessibleInterface(f.cmd_ok.widget())->state().focused);
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it for the test to build.
RT_TEST_MAIN(TestRovanteButtons)
#include "test_rovante_buttons.moc"
