/*
 * Enters texts into the Dravilo window's box and checks the line that it prints on its own surface
 * for each. A whole number from 0 to 5 is echoed, another number is turned down, an empty box
 * brings a request for one, and a text that is no number brings the error box and no line. Printed
 * lines add up within one window, so the line numbers given to showsPrintedLine() count from the
 * opening of that test's form. The rules are tried under pt_BR and en_US, since the decimal sign
 * differs.
 */
#include "frm_dravilo.h"
#include "testing/harness.h"
#include "values/regional_settings.h"

#include <QAccessible>

rt::Project programProject();

using rt::testing::Harness;

namespace {
const QString outside = u"Este número não está entre 0 e 5"_qs;
const QString empty = u"Insera um número"_qs;
// Takes the text exactly as it was entered, not the number read from it: "03" is echoed as "03",
// not as "3".
QString typed(const QString& t) { return u"Você digitou: "_qs + t; }

// Enter in the box, or a click on "Processar".
void process(Harness& h, FrmDravilo& f, bool byMouse)
{
    // A click takes the focus to the button, while Enter leaves it in the box. Trying both shows
    // that the form itself puts the focus back.
    if (byMouse)
        h.click(f.cmd_processar);
    else
        h.key(Qt::Key_Return);
}
} // namespace

class TestDravilo : public QObject
{
    Q_OBJECT

private slots:
    void init() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }
    // Runs once after the last test and undoes what a final en_US row has set.
    void cleanupTestCase() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }

    void opensEmptyWithTheFocusInTheBox()
    {
        Harness h(programProject());
        FrmDravilo& f = h.form<FrmDravilo>();
        QCOMPARE(f.Caption(), u"Dravilo"_qs);
        QCOMPARE(f.lbl_digite.Caption(), u"Digite Um Número de 0 a 5"_qs);
        QCOMPARE(f.cmd_processar.Caption(), u"Processar"_qs);
        QCOMPARE(f.txt_numero.Text(), QString());
        QCOMPARE(h.focusControl(), &f.txt_numero);
        QVERIFY(f.cmd_processar.Enabled());
        QVERIFY(h.showsPrintedLine(f, 0, QString()));
    }

    // Each entry's verdict, printed at the top left; the box is emptied and has the focus.
    void theVerdictOfEachEntry_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("byMouse");
        for (const QString& locale : {u"pt_BR"_qs, u"en_US"_qs}) {
            // Adds one row under the current locale and puts the locale before its name, as in
            // "en_US 3.0 whole"; without the last argument the entry is processed by Enter.
            auto row = [&](const char* name, const QString& entry, const QString& verdict, bool byMouse = false) {
                QTest::addRow("%s %s", qPrintable(locale), name) << locale << entry << verdict << byMouse;
            };
            row("empty", u""_qs, empty);
            row("empty, clicked", u""_qs, empty, true);
            // The digit serves as row name, entry and echoed text at once; 0 and 5 are the ends of
            // the range, and both count as inside.
            for (const char* n : {"0", "1", "2", "3", "4", "5"})
                row(n, QString::fromLatin1(n), typed(QString::fromLatin1(n)));
            row("3 clicked", u"3"_qs, typed(u"3"_qs), true);
            row("03 as typed", u"03"_qs, typed(u"03"_qs));
            row("blanks kept", u" 4 "_qs, typed(u" 4 "_qs));
            row("+2", u"+2"_qs, typed(u"+2"_qs));
            // Minus zero equals 0 and so lies in the range, but the echo keeps its sign.
            row("-0", u"-0"_qs, typed(u"-0"_qs));
            row("6", u"6"_qs, outside);
            row("-1", u"-1"_qs, outside);
            // Begins with an accepted digit, so it tells a comparison of numbers from one of first
            // characters.
            row("50", u"50"_qs, outside);
            // The same number has to be written "2,5" in pt_BR and "2.5" in en_US.
            const QString point = locale == u"pt_BR" ? u","_qs : u"."_qs;
            row("2.5 between but not whole", u"2"_qs + point + u"5"_qs, outside);
            // The value decides, not the spelling: with zero decimals this is the whole number 3.
            row("3.0 whole", u"3"_qs + point + u"0"_qs, typed(u"3"_qs + point + u"0"_qs));
            // Rounding to a whole number would turn this into an accepted 5.
            row("4.9999", u"4"_qs + point + u"9999"_qs, outside);
        }
    }
    void theVerdictOfEachEntry()
    {
        QFETCH(QString, locale);
        QFETCH(QString, entry);
        QFETCH(QString, verdict);
        QFETCH(bool, byMouse);
        rt::RegionalSettings::set(locale);
        Harness h(programProject());
        FrmDravilo& f = h.form<FrmDravilo>();
        h.type(entry);
        // Makes sure that the key filter has let the entry through whole; otherwise the verdict
        // would be about another text.
        QCOMPARE(f.txt_numero.Text(), entry);
        process(h, f, byMouse);
        QVERIFY2(h.showsPrintedLine(f, 0, verdict), qPrintable(verdict));
        // The next line must still be blank: one entry prints one line.
        QVERIFY(h.showsPrintedLine(f, 1, QString()));
        QCOMPARE(f.txt_numero.Text(), QString());
        QCOMPARE(h.focusControl(), &f.txt_numero);
        QCOMPARE(h.boxes().size(), std::size_t(0));
    }

    // Several entries: one line each, one under the other.
    void theVerdictsAccumulate()
    {
        Harness h(programProject());
        FrmDravilo& f = h.form<FrmDravilo>();
        // An echo, the request for a number, a refusal and an echo again, so that each kind of
        // verdict is followed by another line.
        const QStringList entries{u"3"_qs, u""_qs, u"9"_qs, u"0"_qs};
        for (const QString& e : entries) {
            h.type(e);
            h.key(Qt::Key_Return);
        }
        const QStringList lines{typed(u"3"_qs), empty, outside, typed(u"0"_qs)};
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(h.showsPrintedLine(f, i, lines[i]), qPrintable(lines[i]));
        // After enough of them the lines run below the edge, and printing goes on.
        for (int i = 0; i < 12; ++i)
            h.key(Qt::Key_Return);
        // By now sixteen entries have been printed, the last twelve from an empty box, and the
        // print position is below the window's height.
        QVERIFY(f.CurrentY() > f.Height());
        QCOMPARE(h.boxes().size(), std::size_t(0));
        h.type(u"1"_qs);
        h.key(Qt::Key_Return);
        QCOMPARE(f.txt_numero.Text(), QString());
        QCOMPARE(h.focusControl(), &f.txt_numero);
    }

    // The key filter: codes from 65 up go (letters, the signs among and after them, and every
    // character beyond code 127); control keys, the blank, digits and signs below 65 pass.
    // clang-format off
    void theBoxTakesOnlyCodesBelow65_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letters, \"A\" the first code refused") << "AaZ1b" << "1";
        // "@" (64) is the last code accepted and the only one to stay; the others run from "["
        // (91) to "~" (126).
        QTest::newRow("signs from 65 up") << "[\\]^_`{|}~@" << "@";
        QTest::newRow("signs below 65") << " !-+,./:;<=>?" << " !-+,./:;<=>?";
        // "가" is 0xAC00, negative when read as signed 16 bits, and must be refused like "ç", "é"
        // and "€".
        QTest::newRow("beyond 127") << u"ç2é€가"_qs << "2";
    }
    // clang-format on
    void theBoxTakesOnlyCodesBelow65()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Harness h(programProject());
        FrmDravilo& f = h.form<FrmDravilo>();
        h.type(keys);
        QCOMPARE(f.txt_numero.Text(), shown);
        // Backspace has to pass the filter too, or a wrong entry could not be mended.
        h.key(Qt::Key_Backspace);
        QCOMPARE(f.txt_numero.Text(), shown.chopped(1));
    }

    // A text that is no number: the runtime's error box, nothing printed, the entry kept; the
    // window goes on working.
    void anEntryThatIsNoNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("entry");
        for (const QString& locale : {u"pt_BR"_qs, u"en_US"_qs}) {
            // All of these pass the key filter, so the failure comes from reading the number. A
            // lone blank does not count as an empty box, and a blank between digits is an error
            // although blanks around a number are not.
            for (const QString& e : {u"-"_qs, u"+"_qs, u"1-2"_qs, u" "_qs, u"--1"_qs, u"3 4"_qs})
                QTest::addRow("%s '%s'", qPrintable(locale), qPrintable(e)) << locale << e;
            const QString point = locale == u"pt_BR" ? u","_qs : u"."_qs;
            QTest::addRow("%s a lone decimal sign", qPrintable(locale)) << locale << point;
        }
    }
    void anEntryThatIsNoNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, entry);
        rt::RegionalSettings::set(locale);
        Harness h(programProject());
        FrmDravilo& f = h.form<FrmDravilo>();
        // One good entry first, so that there is a printed line which the failed one must leave
        // alone.
        h.type(u"2"_qs);
        h.key(Qt::Key_Return);
        // Kept to compare after the failure: an unchanged position shows that not even an empty
        // line was printed.
        const int position = f.CurrentY();
        h.type(entry);
        h.answerNextBox(u"OK"_qs);
        h.key(Qt::Key_Return);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        const auto& box = h.boxes().front();
        QCOMPARE(box.icon, 16);
        QVERIFY2(box.prompt.contains(u"13"_qs) && box.prompt.contains(u"Tipos incompatíveis"_qs),
                 qPrintable(box.prompt));
        QCOMPARE(box.title, u"Dravilo"_qs);
        QVERIFY(!h.ended());
        // Nothing printed for that click; the earlier line, the entry and the focus as they were.
        QCOMPARE(f.CurrentY(), position);
        QVERIFY(h.showsPrintedLine(f, 0, typed(u"2"_qs)));
        QVERIFY(h.showsPrintedLine(f, 1, QString()));
        QCOMPARE(f.txt_numero.Text(), entry);
        QCOMPARE(h.focusControl(), &f.txt_numero);
        // The window goes on: the entry mended, a verdict printed on the next line.
        for (int i = 0; i < entry.size(); ++i)
            h.key(Qt::Key_Backspace);
        h.type(u"5"_qs);
        h.click(f.cmd_processar);
        QVERIFY(h.showsPrintedLine(f, 1, typed(u"5"_qs)));
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void theBoxAsAScreenReaderGetsIt()
    {
        Harness h(programProject());
        FrmDravilo& f = h.form<FrmDravilo>();
        h.type(u"4"_qs);
        // Asks Qt's accessibility layer what it reports for the box, not the form, and expects an
        // editable text with the typed digit in it.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.txt_numero.widget());
        QCOMPARE(a->role(), QAccessible::EditableText);
        QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), u"4"_qs);
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        // An entry that was typed but not processed must not keep the program from ending.
        h.type(u"3"_qs);
        h.closeWindow(h.form<FrmDravilo>());
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestDravilo)
#include "test_dravilo.moc"
