/*
 * Drives the Estrumal form by keyboard, mouse and clipboard and checks when its Executar button is
 * enabled and what a click on it writes into four labels. The expected texts depend on the
 * regional settings, so pt_BR is set before each test and the table of formats replaces it row by
 * row. labels() reads the captions and rows() builds the expected ones in the same order, which
 * lets a test compare them as whole lists. step() turns the entries of a table into key presses,
 * or into a paste through the text box's edit menu.
 */
#include "frm_expressoesnumericas.h"
#include "testing/harness.h"
#include "values/regional_settings.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// The order has to match the prefixes in rows(), because the two lists are compared item by item.
QStringList labels(FrmExpressoesnumericas& f)
{
    return {f.lbl_corrency.Caption(), f.lbl_fixed.Caption(), f.lbl_standart.Caption(), f.lbl_percent.Caption()};
}

// Pairs values with prefixes by position, so "1234,00" at index 1 becomes "Fixo: 1234,00" and an
// empty value leaves the bare prefix. There are four prefixes, so values must not hold more than
// four items.
QStringList rows(const QStringList& values)
{
    static const QStringList prefixes{u"Moeda Padrão: "_qs, u"Fixo: "_qs, u"Padrão: "_qs, u"Por Cento: "_qs};
    QStringList out;
    for (int i = 0; i < values.size(); ++i)
        out << prefixes[i] + values[i];
    return out;
}

// Chooses an item of the text box's edit menu with the mouse.
void editMenu(Harness& h, rt::TextBox& box, const QStringList& captions)
{
    h.press(box, Qt::RightButton);
    // The menu is not reachable through the form; once the right button has opened it, it is the
    // application's active popup.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // A caption is compared without its & and without the shortcut after the tab, so
    // "&Paste\tCtrl+V" counts as "Paste". Callers pass the Portuguese and the English caption, and
    // either one matches.
    for (QAction* a : menu->actions())
        if (captions.contains(a->text().remove(u'&').section(u'\t', 0, 0))) {
            // actionGeometry is relative to the menu, so its centre can be used as the click
            // position unchanged.
            h.click(menu, menu->actionGeometry(a).center());
            return;
        }
    QFAIL("no such item in the edit menu");
}

// One step of typing: a character, or {BS}, {DEL}, {LEFT}, {ENTER}, {ESC}, {PASTE}.
void step(Harness& h, FrmExpressoesnumericas& f, const QString& s)
{
    // Text that matches no marker is typed as it stands, so a misspelt marker in a table would end
    // up in the box.
    if (s == u"{BS}")
        h.key(Qt::Key_Backspace);
    else if (s == u"{DEL}")
        h.key(Qt::Key_Delete);
    else if (s == u"{LEFT}")
        h.key(Qt::Key_Left);
    else if (s == u"{ENTER}")
        h.key(Qt::Key_Return);
    else if (s == u"{ESC}")
        h.key(Qt::Key_Escape);
    else if (s == u"{PASTE}") {
        // Set right before the paste, so the result does not depend on what the clipboard held.
        QApplication::clipboard()->setText(u"77"_qs);
        editMenu(h, f.txt_numero, {u"Colar"_qs, u"Paste"_qs});
    } else
        h.type(s);
}
} // namespace

class TestEstrumal : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function and every data row, so a locale set by one row
    // of fourFormatsOfTheNumber does not carry over to the next test.
    void init() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }

    void opensWithExecutarClosed()
    {
        Harness h(programProject());
        FrmExpressoesnumericas& f = h.form<FrmExpressoesnumericas>();
        QCOMPARE(f.Caption(), u"Estrumal"_qs);
        QCOMPARE(h.focusControl(), &f.txt_numero);
        QVERIFY(!f.cmd_executar.Enabled());
        // Before the first click the labels lack even their prefixes, unlike after a click on an
        // empty box.
        QCOMPARE(labels(f), QStringList(4, QString()));
        QCOMPARE(f.lbl_digitenumero.Caption(), u"Digite Um Número"_qs);
    }

    // "Executar" is open exactly when the last key typed was a digit.
    // clang-format off
    void theLastKeyDecides_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("states"); // E open, - closed, after each step
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << QStringList{"1", "2", "3", "4"} << "EEEE"
                                << "1234";
        // ':' follows '9' and '/' precedes '0' in the character table, so a range check that is
        // off by one at either end fails here.
        QTest::newRow("the digits' edges and the signs beside them") << QStringList{"9", ":", "0", "/"} << "E-E-"
                                                                     << "9:0/";
        QTest::newRow("a comma, then a digit") << QStringList{"1", "2", ",", "5"} << "EE-E"
                                               << "12,5";
        QTest::newRow("a point and a slash") << QStringList{"1", ".", "2", "/"} << "E-E-"
                                             << "1.2/";
        // The text left is "1" and ends in a digit, yet the button closes: the key decides, not
        // the content of the box.
        QTest::newRow("Backspace after digits") << QStringList{"1", "2", "{BS}"} << "EE-"
                                                << "1";
        QTest::newRow("a letter") << QStringList{"1", "a"} << "E-"
                                  << "1a";
        QTest::newRow("a blank") << QStringList{"1", " "} << "E-"
                                 << "1 ";
        // U+0663 is the Arabic-Indic digit three, a digit to Unicode, but only 0 to 9 open the
        // button.
        QTest::newRow("a digit of another script")
            << QStringList{"1", QString(QChar(0x0663))} << "E-" << u"1\u0663"_qs;
        QTest::newRow("Enter and Esc are keys too") << QStringList{"1", "{ENTER}", "2", "{ESC}"} << "E-E-"
                                                    << "12";
        // Left puts the caret between 1 and 2 and Delete removes the 2, leaving "1". Neither key
        // types a character, so the button keeps the state the 2 gave it.
        QTest::newRow("Delete and arrows type nothing") << QStringList{"1", "2", "{LEFT}", "{DEL}"} << "EEEE"
                                                        << "1";
        // A paste by mouse involves no key, so this row and the next keep the earlier state,
        // closed after "a" and open after "5", although both texts end in 77.
        QTest::newRow("a paste by mouse keeps it closed") << QStringList{"a", "{PASTE}"} << "--"
                                                          << "a77";
        QTest::newRow("a paste by mouse keeps it open") << QStringList{"5", "{PASTE}"} << "EE"
                                                        << "577";
    }
    // clang-format on

    void theLastKeyDecides()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, states);
        QFETCH(QString, text);
        Harness h(programProject());
        FrmExpressoesnumericas& f = h.form<FrmExpressoesnumericas>();
        // Gains one letter per step, so a failed comparison shows at which step the button went
        // wrong.
        QString seen;
        for (const QString& s : steps) {
            step(h, f, s);
            seen += f.cmd_executar.Enabled() ? u'E' : u'-';
        }
        QCOMPARE(seen, states);
        QCOMPARE(f.txt_numero.Text(), text);
        QCOMPARE(labels(f), QStringList(4, QString()));
        QCOMPARE(h.boxes().size(), size_t(0));
    }

    // clang-format off
    void fourFormatsOfTheNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("1234") << "pt_BR"
                              << "1234" << QStringList{"R$ 1.234,00", "1234,00", "1.234,00", "123400,00%"};
        QTest::newRow("2,5") << "pt_BR"
                             << "2,5" << QStringList{"R$ 2,50", "2,50", "2,50", "250,00%"};
        QTest::newRow("negative") << "pt_BR"
                                  << "-1234,5"
                                  << QStringList{"-R$ 1.234,50", "-1234,50", "-1.234,50", "-123450,00%"};
        QTest::newRow("0") << "pt_BR"
                           << "0" << QStringList{"R$ 0,00", "0,00", "0,00", "0,00%"};
        // A half cent rounds away from zero, 0,125 to 0,13, where rounding to even would give
        // 0,12. The percentage is formed from the unrounded value, hence 12,50% and not 13,00%.
        QTest::newRow("rounded to cents") << "pt_BR"
                                          << "0,125" << QStringList{"R$ 0,13", "0,13", "0,13", "12,50%"};
        QTest::newRow("with thousands")
            << "pt_BR"
            << "1.000.000" << QStringList{"R$ 1.000.000,00", "1000000,00", "1.000.000,00", "100000000,00%"};
        // Text that is no number appears unchanged after each prefix. It ends in 3 because the
        // button would be closed after a letter.
        QTest::newRow("not a number") << "pt_BR"
                                      << "12a3" << QStringList{"12a3", "12a3", "12a3", "12a3"};
        QTest::newRow("minus one") << "pt_BR"
                                   << "-1" << QStringList{"-R$ 1,00", "-1,00", "-1,00", "-100,00%"};
        QTest::newRow("en 1234") << "en_US"
                                 << "1234" << QStringList{"$1,234.00", "1234.00", "1,234.00", "123400.00%"};
        QTest::newRow("en 2.5") << "en_US"
                                << "2.5" << QStringList{"$2.50", "2.50", "2.50", "250.00%"};
        // The same text gives R$ 2,50 under pt_BR, but here it is not taken as a number and comes
        // back as typed.
        QTest::newRow("en a Brazilian comma") << "en_US"
                                              << "2,5" << QStringList{"2,5", "2,5", "2,5", "2,5"};
    }
    // clang-format on

    void fourFormatsOfTheNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        // Replaces the pt_BR from init() before the Harness is built, so the form runs under the
        // row's locale from the start.
        rt::RegionalSettings::set(locale);
        Harness h(programProject());
        FrmExpressoesnumericas& f = h.form<FrmExpressoesnumericas>();
        h.type(typed);
        QVERIFY(f.cmd_executar.Enabled());
        h.click(f.cmd_executar);
        QCOMPARE(labels(f), rows(shown));
        QCOMPARE(f.txt_numero.Text(), typed);
        QCOMPARE(rt::testing::accessibleName(f.lbl_percent.widget()), rows(shown)[3]);
        // The same text again gives the same four labels.
        h.click(f.cmd_executar);
        QCOMPARE(labels(f), rows(shown));
        QCOMPARE(h.boxes().size(), size_t(0));
    }

    void everyClickReplacesAllFour()
    {
        Harness h(programProject());
        FrmExpressoesnumericas& f = h.form<FrmExpressoesnumericas>();
        h.type(u"1234"_qs);
        h.click(f.cmd_executar);
        h.click(f.txt_numero);
        // The click on the box may leave the caret anywhere in the text; End makes sure the 5
        // turns 1234 into 12345.
        h.key(Qt::Key_End);
        h.type(u"5"_qs);
        h.click(f.cmd_executar);
        QCOMPARE(labels(f), rows({"R$ 12.345,00", "12345,00", "12.345,00", "1234500,00%"}));
        // Emptied by the mouse, the box leaves the button open: four bare prefixes.
        editMenu(h, f.txt_numero, {u"Selecionar tudo"_qs, u"Select All"_qs});
        editMenu(h, f.txt_numero, {u"Excluir"_qs, u"Delete"_qs});
        QCOMPARE(f.txt_numero.Text(), QString());
        QVERIFY(f.cmd_executar.Enabled());
        h.click(f.cmd_executar);
        // An empty box is not treated as zero, which would show R$ 0,00.
        QCOMPARE(labels(f), rows({"", "", "", ""}));
    }

    void theBoxTakesTwentyEightCharacters()
    {
        Harness h(programProject());
        FrmExpressoesnumericas& f = h.form<FrmExpressoesnumericas>();
        // The box drops the last two of the thirty nines. The 28 that remain are just under 10 to
        // the 28th power, and a double rounds them up to it, so the label shows a 1 followed by 28
        // zeros.
        h.type(QString(30, u'9'));
        QCOMPARE(f.txt_numero.Text(), QString(28, u'9'));
        h.click(f.cmd_executar);
        // Beyond the double's digits the number rounds.
        QCOMPARE(f.lbl_corrency.Caption(), u"Moeda Padrão: R$ 10.000.000.000.000.000.000.000.000.000,00"_qs);
        QVERIFY(f.lbl_corrency.Width() > 45);
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        h.closeWindow(h.form<FrmExpressoesnumericas>());
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestEstrumal)
#include "test_estrumal.moc"
