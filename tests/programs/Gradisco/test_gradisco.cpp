/*
 * Drives the Gradisco form through a Harness and checks what a user meets while filling in a
 * masked date and time. Keys go to the entry, msk_datahora; three labels repeat it in different
 * forms, and each key the mask refuses prints a line on the form itself. The expected label texts
 * come from filled, and the printed lines are read back by checkLines. Each test starts a program
 * of its own, but the regional settings are shared by the whole process, so they are set again
 * before each test.
 */
#include "frm_gradisco.h"
#include "testing/harness.h"
#include "values/regional_settings.h"

#include <QAccessible>

rt::Project programProject();

using rt::testing::Harness;

namespace {
const QString mistake = u"Erro de digitação"_qs;
const QString mask = u"##/##/####-##:##"_qs;

// The mask with the digits in its first positions and `free` in the rest.
QString filled(const QString& digits, QChar free)
{
    // Walks the mask and replaces each # with the next digit until the digits run out, then with
    // `free`; the separators stay. With "25" and '_' the result is "25/__/____-__:__".
    QString out = mask;
    qsizetype next = 0;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (out[i] == u'#')
            out[i] = next < digits.size() ? digits[next++] : free;
    return out;
}

QStringList labels(FrmGradisco& f) { return {f.lbl_1.Caption(), f.lbl_2.Caption(), f.lbl_3.Caption()}; }

void checkLines(Harness& h, rt::Form& f, const QStringList& lines)
{
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(h.showsPrintedLine(f, i, lines[i]), qPrintable(u"line %1: %2"_qs.arg(i).arg(lines[i])));
    QVERIFY2(h.showsPrintedLine(f, int(lines.size()), QString()), "a line too many");
}
} // namespace

class TestGradisco : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. Some rows switch to en_US, and without this the
    // next test would inherit that.
    void init() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }
    void cleanupTestCase() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }

    void opensOnTheEmptyMask()
    {
        Harness h(programProject());
        FrmGradisco& f = h.form<FrmGradisco>();
        QCOMPARE(f.Caption(), u"Gradisco"_qs);
        QCOMPARE(f.msk_datahora.Text(), u"__/__/____-__:__"_qs);
        QCOMPARE(labels(f), (QStringList{QString(), QString(), QString()}));
        // The tests type without clicking first, so they depend on the entry having the focus from
        // the start.
        QCOMPARE(h.focusControl(), &f.msk_datahora);
        checkLines(h, f, {});
    }

    // The three labels follow the entry digit by digit: as displayed, the digits alone, and
    // with blanks for the free positions.
    void theLabelsFollowTheTyping_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("pt_BR") << "pt_BR";
        QTest::newRow("en_US") << "en_US";
    }
    void theLabelsFollowTheTyping()
    {
        QFETCH(QString, locale);
        rt::RegionalSettings::set(locale);
        Harness h(programProject());
        FrmGradisco& f = h.form<FrmGradisco>();
        const QString digits = u"251220061430"_qs;
        // After k keys the first k digits must show in all three labels. For k = 3 they are
        // "25/1_/____-__:__", "251" and the first form with blanks for the underscores.
        for (qsizetype k = 1; k <= digits.size(); ++k) {
            h.type(QString(digits[k - 1]));
            const QString typed = digits.left(k);
            QCOMPARE(labels(f), (QStringList{filled(typed, u'_'), typed, filled(typed, u' ')}));
        }
        QCOMPARE(f.lbl_1.Caption(), u"25/12/2006-14:30"_qs);
        // Erasing follows too.
        h.key(Qt::Key_Backspace);
        h.key(Qt::Key_Backspace);
        // Two erasures take away the digits 0 and 3 of the minutes. The colon belongs to the mask
        // and stays in the first and third labels.
        QCOMPARE(labels(f), (QStringList{u"25/12/2006-14:__"_qs, u"2512200614"_qs, u"25/12/2006-14:  "_qs}));
        checkLines(h, f, {});
        // Each label sizes itself to its caption.
        QVERIFY(f.lbl_1.Width() > f.lbl_2.Width());
    }

    // A character that does not fit prints a line; the labels change only with the entry.
    // clang-format off
    void aCharacterThatDoesNotFitPrintsALine_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("lines");
        QTest::newRow("a letter first") << "pt_BR" << "a" << "" << 1;
        QTest::newRow("a letter after digits") << "pt_BR" << "25x" << "25" << 1;
        // The mask supplies the slash itself, so a typed one is refused and prints a line, while
        // the digits around it still land: five keys, four digits, one line.
        QTest::newRow("the literal typed") << "pt_BR" << "25/12" << "2512" << 1;
        QTest::newRow("a blank and a sign") << "en_US" << "1 -2" << "12" << 2;
        QTest::newRow("three letters") << "en_US" << "abc" << "" << 3;
        // The mask has twelve free positions; the thirteenth digit is refused and replaces
        // nothing.
        QTest::newRow("a digit past the end") << "pt_BR" << "2512200614309" << "251220061430" << 1;
        QTest::newRow("an accented letter") << "pt_BR" << "é1" << "1" << 1;
    }
    // clang-format on
    void aCharacterThatDoesNotFitPrintsALine()
    {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        QFETCH(QString, entry);
        QFETCH(int, lines);
        rt::RegionalSettings::set(locale);
        Harness h(programProject());
        FrmGradisco& f = h.form<FrmGradisco>();
        h.type(keys);
        QCOMPARE(f.msk_datahora.Text(), filled(entry, u'_'));
        // With no digit accepted the labels have never been written and are still empty, although
        // the entry shows the free mask. That is why filled cannot supply the expected texts here.
        const QStringList shown = entry.isEmpty() ? QStringList{QString(), QString(), QString()}
                                                  : QStringList{filled(entry, u'_'), entry, filled(entry, u' ')};
        QCOMPARE(labels(f), shown);
        QStringList printed;
        for (int i = 0; i < lines; ++i)
            printed << mistake;
        checkLines(h, f, printed);
        QCOMPARE(h.boxes().size(), std::size_t(0));
    }

    // Past the bottom edge the lines are not seen, and printing goes on; the entry still works.
    void linesBelowTheEdge()
    {
        Harness h(programProject());
        FrmGradisco& f = h.form<FrmGradisco>();
        for (int i = 0; i < 20; ++i)
            h.type(u"x"_qs);
        // Confirms that twenty lines are enough to pass the bottom edge; otherwise the checks
        // below would show nothing about that case.
        QVERIFY(f.CurrentY() > f.Height());
        QVERIFY(!h.ended());
        QVERIFY(h.showsPrintedLine(f, 0, mistake));
        h.type(u"3"_qs);
        QCOMPARE(f.lbl_1.Caption(), u"3_/__/____-__:__"_qs);
    }

    // Covering the window takes the lines away; the next one goes below the last position.
    void coveringRemovesTheLines()
    {
        Harness h(programProject());
        FrmGradisco& f = h.form<FrmGradisco>();
        h.type(u"ab1"_qs);
        checkLines(h, f, {mistake, mistake});
        h.uncover(f, f.window()->client()->rect());
        checkLines(h, f, {});
        QCOMPARE(labels(f), (QStringList{u"1_/__/____-__:__"_qs, u"1"_qs, u"1 /  /    -  :  "_qs}));
        h.type(u"c"_qs);
        // The position for the next line is not reset when the window is covered. Two lines came
        // before, so the new one stands at index 2 and the first two places stay empty.
        checkLines(h, f, {QString(), QString(), mistake});
        h.minimiseAndRestore(f);
        checkLines(h, f, {});
    }

    void theEntryAsAScreenReaderGetsIt()
    {
        Harness h(programProject());
        FrmGradisco& f = h.form<FrmGradisco>();
        h.type(u"0101"_qs);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.msk_datahora.widget());
        QCOMPARE(a->role(), QAccessible::EditableText);
        QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), u"01/01/____-__:__"_qs);
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        h.type(u"1x"_qs);
        h.closeWindow(h.form<FrmGradisco>());
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestGradisco)
#include "test_gradisco.moc"
