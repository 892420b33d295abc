/*
 * Fills in the Cálculo form as a user would and checks which controls are open, what the boxes
 * keep, and what the result label or the error box then shows. Name, value, multiplier and button
 * form a chain in which text in one box opens the next control. fill() and empty() do the typing
 * and opened() sums up the chain's state in three letters. Numbers are read by the regional
 * settings, so a test that needs others than pt_BR sets them before it builds its Harness.
 */
#include "frm_calculo.h"
#include "testing/harness.h"
#include "values/regional_settings.h"

rt::Project programProject();

using rt::testing::Harness;

namespace {
// Which of value, multiplier and "Resultado" are enabled.
QString opened(FrmCalculo& f)
{
    // A letter stands for an open control and a dash for a closed one, in fixed places: "VM-" is
    // value and multiplier open, button closed.
    return QString(f.txt_valor.Enabled() ? u'V' : u'-') + QString(f.txt_multiplicado.Enabled() ? u'M' : u'-') +
           QString(f.cmd_resultado.Enabled() ? u'R' : u'-');
}

// Name, Tab, value, Tab, multiplier, as a user fills the form.
void fill(Harness& h, const QString& nome, const QString& valor, const QString& multiplicado)
{
    // Counts on the focus being in the name box, as it is when the window opens. Each text has to
    // open the next box before its Tab: with an empty name the value box stays closed and the Tab
    // does not reach it. The focus ends in the multiplier, so Enter can follow at once.
    h.type(nome);
    h.key(Qt::Key_Tab);
    h.type(valor);
    h.key(Qt::Key_Tab);
    h.type(multiplicado);
}

// Empties a box by keys, so that the form reacts to each change as it would to a user's. The box
// must be enabled, since the loop ends only when Backspace has taken the last character. The focus
// stays in the box, ready for typing or pasting.
void empty(Harness& h, rt::TextBox& box)
{
    h.click(box);
    // Backspace deletes to the left of the cursor, so the cursor has to stand behind the last
    // character.
    h.key(Qt::Key_End);
    while (!box.Text().isEmpty())
        h.key(Qt::Key_Backspace);
}
} // namespace

class TestCalculo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before every test and every data row, so an en_US row does not pass its
    // settings on to the next one.
    void init() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }

    void opensWithOnlyTheNameOpen()
    {
        Harness h(programProject());
        FrmCalculo& f = h.form<FrmCalculo>();
        QCOMPARE(f.Caption(), u"Calculo"_qs);
        QCOMPARE(opened(f), u"---"_qs);
        QCOMPARE(f.lbl_resultado.Caption(), QString());
        QCOMPARE(h.focusControl(), &f.txt_nome);
        // Tab and Enter have nowhere to go yet.
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_nome);
        h.key(Qt::Key_Return);
        QCOMPARE(f.lbl_resultado.Caption(), QString());
        QCOMPARE(h.boxes().size(), size_t(0));
    }

    void theChainOpensInTabOrder()
    {
        Harness h(programProject());
        FrmCalculo& f = h.form<FrmCalculo>();
        h.type(u"Ana"_qs);
        // One box's text opens exactly one further control; the following steps repeat this along
        // the chain.
        QCOMPARE(opened(f), u"V--"_qs);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_valor);
        h.type(u"12"_qs);
        QCOMPARE(opened(f), u"VM-"_qs);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_multiplicado);
        h.type(u"3"_qs);
        QCOMPARE(opened(f), u"VMR"_qs);
        // The focus is in the multiplier at this point, so the first Tab goes to the button and
        // the second wraps round to the name.
        const std::vector<rt::Control*> order{&f.cmd_resultado, &f.txt_nome, &f.txt_valor, &f.txt_multiplicado};
        for (rt::Control* c : order) {
            h.key(Qt::Key_Tab);
            // Comparing names instead of pointers makes a failure readable.
            QCOMPARE(h.focusControl()->Name(), c->Name());
        }
    }

    // clang-format off
    void enterShowsTheNamedProduct_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("multiplicado");
        QTest::addColumn<QString>("produto");
        // The expected product has no thousands separators, even where the factors are written
        // with them.
        QTest::newRow("12 times 3") << "pt_BR"
                                    << "12"
                                    << "3"
                                    << "36";
        // In pt_BR the comma is the decimal sign and the point separates thousands; the en_US rows
        // below swap the two.
        QTest::newRow("2,5 times 2") << "pt_BR"
                                     << "2,5"
                                     << "2"
                                     << "5";
        QTest::newRow("a fraction") << "pt_BR"
                                    << "1,5"
                                    << "1,5"
                                    << "2,25";
        QTest::newRow("a negative value") << "pt_BR"
                                          << "-4"
                                          << "2,5"
                                          << "-10";
        QTest::newRow("thousands") << "pt_BR"
                                   << "1.000"
                                   << "1.000"
                                   << "1000000";
        // Seven digits are the most a box takes. 9999999 squared is 99999980000001, fourteen
        // digits, which must come out in full and not in exponent form.
        QTest::newRow("the widest") << "pt_BR"
                                    << "9999999"
                                    << "9999999"
                                    << "99999980000001";
        QTest::newRow("en 12 times 3") << "en_US"
                                       << "12"
                                       << "3"
                                       << "36";
        QTest::newRow("en 2.5 times 2") << "en_US"
                                        << "2.5"
                                        << "2"
                                        << "5";
        // The comma groups here, so this is 1000 times 1.5.
        QTest::newRow("en thousands") << "en_US"
                                      << "1,000"
                                      << "1.5"
                                      << "1500";
    }
    // clang-format on

    void enterShowsTheNamedProduct()
    {
        QFETCH(QString, locale);
        QFETCH(QString, valor);
        QFETCH(QString, multiplicado);
        QFETCH(QString, produto);
        // Set before the Harness is built, so that the window lives under one setting from its
        // opening on.
        rt::RegionalSettings::set(locale);
        Harness h(programProject());
        FrmCalculo& f = h.form<FrmCalculo>();
        fill(h, u"Ana"_qs, valor, multiplicado);
        QCOMPARE(h.focusControl(), &f.txt_multiplicado);
        // The focus is still in the multiplier: Enter must work from there without moving to the
        // button.
        h.key(Qt::Key_Return);
        QCOMPARE(f.lbl_resultado.Caption(), u"Ana Calculou "_qs + produto);
        // A screen reader has to get the new caption too, not the empty one the label opened with.
        QCOMPARE(rt::testing::accessibleName(f.lbl_resultado.widget()), u"Ana Calculou "_qs + produto);
        QVERIFY(f.lbl_resultado.Width() > 45);
        QCOMPARE(h.boxes().size(), size_t(0));
        // A click does the same, and again gives the same.
        h.click(f.cmd_resultado);
        QCOMPARE(f.lbl_resultado.Caption(), u"Ana Calculou "_qs + produto);
    }

    // clang-format off
    void keyFilters_data()
    {
        QTest::addColumn<bool>("intoName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits into the name") << true << "0123456789"
                                              << "";
        QTest::newRow("a name with digits") << true << "J0o4ão"
                                            << "João";
        QTest::newRow("signs into the name") << true << "Sá-Ré, Jr."
                                             << "Sá-Ré, Jr.";
        QTest::newRow("letters into the value") << false << "AZaz"
                                                << "";
        // These signs run from "[" (91) to "~" (126), that is, behind the capitals and behind the
        // small letters.
        QTest::newRow("signs from code 91 up") << false << "[\\]^_`{|}~"
                                               << "";
        QTest::newRow("accented letters") << false << "çé"
                                          << "";
        // Read as signed 16 bits, 0xAC00 is 44032 - 65536 = -21504, which is below 65; the value
        // box must refuse it all the same.
        QTest::newRow("beyond U+8000") << false << QString(QChar(0xAC00)) << "";
        QTest::newRow("digits and signs below 65") << false << "-1,5.@"
                                                   << "-1,5.@";
    }
    // clang-format on

    void keyFilters()
    {
        QFETCH(bool, intoName);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Harness h(programProject());
        FrmCalculo& f = h.form<FrmCalculo>();
        // The value box is closed until the name has text, so it needs a name and a Tab before it
        // can take keys.
        if (!intoName) {
            h.type(u"Ana"_qs);
            h.key(Qt::Key_Tab);
        }
        rt::TextBox& box = intoName ? f.txt_nome : f.txt_valor;
        h.type(typed);
        QCOMPARE(box.Text(), kept);
        // Refused keys must not open the multiplier: it opens only if the value box has kept
        // something. In the rows for the name the value stays empty, so the multiplier stays
        // closed.
        QCOMPARE(f.txt_multiplicado.Enabled(), !intoName && !kept.isEmpty());
        // Backspace passes both filters.
        if (!kept.isEmpty()) {
            h.key(Qt::Key_Backspace);
            QCOMPARE(box.Text(), kept.chopped(1));
        }
    }

    // The multiplier takes what the value takes: digits and signs below 65, nothing else; "@"
    // (64) is the last it takes, "A" (65) the first it refuses.
    void theMultiplierTakesOnlyWhatTheValueTakes()
    {
        Harness h(programProject());
        FrmCalculo& f = h.form<FrmCalculo>();
        // Everything before "-1,5.@" is to be refused. The rest is six characters long, one below
        // the box's limit, so nothing is lost for length.
        fill(h, u"Ana"_qs, u"2"_qs, u"AaZç[~"_qs + QChar(0xAC00) + u"-1,5.@"_qs);
        QCOMPARE(f.txt_multiplicado.Text(), u"-1,5.@"_qs);
    }

    void boxesTakeAtMostTheirLength()
    {
        Harness h(programProject());
        FrmCalculo& f = h.form<FrmCalculo>();
        // 35, 9 and 8 characters against limits of 30, 7 and 7. The surplus comes at the end, so
        // the first characters are the ones that stay.
        fill(h, QString(35, u'x'), u"123456789"_qs, u"98765432"_qs);
        QCOMPARE(f.txt_nome.Text(), QString(30, u'x'));
        QCOMPARE(f.txt_valor.Text(), u"1234567"_qs);
        QCOMPARE(f.txt_multiplicado.Text(), u"9876543"_qs);
    }

    // The multiplier and the button do not depend on the name: they stay open, the value keeps its
    // text though its box is closed, and the product can still be calculated.
    void emptyingTheNameClosesOnlyTheValue()
    {
        Harness h(programProject());
        FrmCalculo& f = h.form<FrmCalculo>();
        fill(h, u"Ana"_qs, u"12"_qs, u"3"_qs);
        empty(h, f.txt_nome);
        QCOMPARE(opened(f), u"-MR"_qs);
        QCOMPARE(f.txt_valor.Text(), u"12"_qs);
        h.click(f.cmd_resultado);
        // An empty name leaves the blank before "Calculou" at the start of the caption.
        QCOMPARE(f.lbl_resultado.Caption(), u" Calculou 36"_qs);
        // The value box opens again with the next name.
        h.click(f.txt_nome);
        h.type(u"Bia"_qs);
        QCOMPARE(opened(f), u"VMR"_qs);
    }

    // Unreadable numbers: the error box, the label as the last click left it, the window on.
    // clang-format off
    void unreadableNumbersShowTheErrorBox_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("multiplicado");
        // The characters in these rows all have codes below 65, so the key filter lets them in and
        // only the reading of the number can fail.
        QTest::newRow("a lone minus") << "pt_BR"
                                      << "-"
                                      << "3";
        QTest::newRow("a lone comma as multiplier") << "pt_BR"
                                                    << "12"
                                                    << ",";
        QTest::newRow("two signs") << "pt_BR"
                                   << "1-2"
                                   << "3";
        // The point separates thousands in pt_BR, and "2.5" is no valid grouping.
        QTest::newRow("a point in a Brazilian value") << "pt_BR"
                                                      << "2.5"
                                                      << "2";
        QTest::newRow("en a comma decimal") << "en_US"
                                            << "2,5"
                                            << "2";
        QTest::newRow("en a lone point") << "en_US"
                                         << "12"
                                         << ".";
    }
    // clang-format on

    void unreadableNumbersShowTheErrorBox()
    {
        QFETCH(QString, locale);
        QFETCH(QString, valor);
        QFETCH(QString, multiplicado);
        rt::RegionalSettings::set(locale);
        Harness h(programProject());
        FrmCalculo& f = h.form<FrmCalculo>();
        // A good calculation first, 4 times 2, so that the label holds a text which the failed one
        // could spoil.
        fill(h, u"Ana"_qs, u"4"_qs, u"2"_qs);
        h.key(Qt::Key_Return);
        QCOMPARE(f.lbl_resultado.Caption(), u"Ana Calculou 8"_qs);
        // Emptying the value closes the multiplier, so the new value must be typed before the
        // multiplier can be clicked and emptied. This order also leaves the focus in the
        // multiplier, where the Enter below and the later focus check expect it.
        empty(h, f.txt_valor);
        h.type(valor);
        empty(h, f.txt_multiplicado);
        h.type(multiplicado);
        // The answer is arranged before the key that brings up the box.
        h.answerNextBox(u"OK"_qs);
        h.key(Qt::Key_Return);
        QCOMPARE(h.boxes().size(), size_t(1));
        QCOMPARE(h.boxes()[0].title, u"Cálculo"_qs);
        QCOMPARE(h.boxes()[0].icon, 16);
        QVERIFY2(h.boxes()[0].prompt.contains(u"13"_qs) && h.boxes()[0].prompt.contains(u"Tipos incompatíveis"_qs),
                 qPrintable(h.boxes()[0].prompt));
        QCOMPARE(f.lbl_resultado.Caption(), u"Ana Calculou 8"_qs);
        // Neither entry may be cleared or changed by the failure, so that the user can mend it.
        QCOMPARE(f.txt_valor.Text(), valor);
        QCOMPARE(f.txt_multiplicado.Text(), multiplicado);
        QCOMPARE(opened(f), u"VMR"_qs);
        QVERIFY(!h.ended());
        QCOMPARE(h.focusControl(), &f.txt_multiplicado);
        // The window goes on.
        empty(h, f.txt_valor);
        h.type(u"5"_qs);
        empty(h, f.txt_multiplicado);
        h.type(u"3"_qs);
        h.key(Qt::Key_Return);
        QCOMPARE(f.lbl_resultado.Caption(), u"Ana Calculou 15"_qs);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // The multiplier is read before the value: when both fail, its error is the one shown.
    // clang-format off
    void theMultiplierIsReadFirst_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("multiplicado");
        QTest::addColumn<int>("error");
        // 1E400 is beyond the range of a Double, about 1.8E308, and gives error 6; an empty or
        // unreadable text gives 13. In the first row a value read first would show 13, in the
        // second it would show 6. The third gives 6 in either order.
        QTest::newRow("a multiplier too large, no value") << "" << "1E400" << 6;
        QTest::newRow("a value too large, a lone sign as multiplier") << "1E400" << "-" << 13;
        QTest::newRow("both too large") << "1E400" << "1E400" << 6;
    }
    // clang-format on

    void theMultiplierIsReadFirst()
    {
        QFETCH(QString, valor);
        QFETCH(QString, multiplicado);
        QFETCH(int, error);
        Harness h(programProject());
        FrmCalculo& f = h.form<FrmCalculo>();
        // Ones in both boxes open the whole chain; nothing is calculated yet, so the label is
        // still empty at the end.
        fill(h, u"Ana"_qs, u"1"_qs, u"1"_qs);
        // Letters cannot be typed there, but they can be pasted.
        empty(h, f.txt_multiplicado);
        if (!multiplicado.isEmpty())
            h.paste(multiplicado);
        // The value comes last, because emptying it closes the multiplier, which could then no
        // longer be clicked and emptied.
        empty(h, f.txt_valor);
        if (!valor.isEmpty())
            h.paste(valor);
        QCOMPARE(f.txt_valor.Text(), valor);
        QCOMPARE(f.txt_multiplicado.Text(), multiplicado);
        // In the row with no value the multiplier is closed by now, but the button must have
        // stayed open for the click.
        QVERIFY(f.cmd_resultado.Enabled());
        h.answerNextBox(u"OK"_qs);
        h.click(f.cmd_resultado);
        QCOMPARE(h.boxes().size(), size_t(1));
        // The quotation marks belong to the search: "'6'" cannot match a 6 inside a longer number.
        QVERIFY2(h.boxes()[0].prompt.contains(u"'%1'"_qs.arg(error)), qPrintable(h.boxes()[0].prompt));
        QCOMPARE(f.lbl_resultado.Caption(), QString());
    }

    // Two numbers each in range can multiply past it: the overflow error, never "Inf".
    void aProductPastTheRangeIsAnOverflow()
    {
        Harness h(programProject());
        FrmCalculo& f = h.form<FrmCalculo>();
        fill(h, u"Ana"_qs, u"1"_qs, u"1"_qs);
        h.click(f.cmd_resultado);
        QCOMPARE(f.lbl_resultado.Caption(), u"Ana Calculou 1"_qs);
        // The multiplier goes first, as emptying the value closes it. 1E200 fits a Double, but
        // 1E200 times 1E200 is 1E400, which does not.
        for (rt::TextBox* box : {&f.txt_multiplicado, &f.txt_valor}) {
            empty(h, *box);
            h.paste(u"1E200"_qs);
        }
        h.answerNextBox(u"OK"_qs);
        h.click(f.cmd_resultado);
        QCOMPARE(h.boxes().size(), size_t(1));
        QVERIFY2(h.boxes()[0].prompt.contains(u"'6'"_qs), qPrintable(h.boxes()[0].prompt));
        // The label keeps the earlier result of 1 times 1.
        QCOMPARE(f.lbl_resultado.Caption(), u"Ana Calculou 1"_qs);
        QVERIFY(!h.ended());
    }

    // Emptying the value closes the next box but not the button, so a click can still meet an
    // empty value. That gives error 13, and a new value puts the chain right again.
    void emptyingTheValueLeavesResultadoOpenAndTheClickFails()
    {
        Harness h(programProject());
        FrmCalculo& f = h.form<FrmCalculo>();
        fill(h, u"Ana"_qs, u"12"_qs, u"3"_qs);
        empty(h, f.txt_valor);
        QCOMPARE(opened(f), u"V-R"_qs);
        // The closed multiplier keeps its text, which is why 7 alone is enough below for 7 times
        // 3.
        QCOMPARE(f.txt_multiplicado.Text(), u"3"_qs);
        h.answerNextBox(u"OK"_qs);
        h.click(f.cmd_resultado);
        QCOMPARE(h.boxes().size(), size_t(1));
        QVERIFY(h.boxes()[0].prompt.contains(u"13"_qs));
        QCOMPARE(f.lbl_resultado.Caption(), QString());
        QVERIFY(!h.ended());
        h.click(f.txt_valor);
        h.type(u"7"_qs);
        QCOMPARE(opened(f), u"VMR"_qs);
        // Here the focus is in the value box, so Enter is tried from there as well.
        h.key(Qt::Key_Return);
        QCOMPARE(f.lbl_resultado.Caption(), u"Ana Calculou 21"_qs);
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        h.closeWindow(h.form<FrmCalculo>());
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestCalculo)
#include "test_calculo.moc"
