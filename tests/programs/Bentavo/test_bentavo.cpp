/*
 * Drives the Bentavo form with simulated keys, clicks, pastes and a window close, then checks
 * which choices are enabled, what text the two boxes keep and which error boxes appear. Each case
 * and each data row builds its own Harness and takes the form from it, so no form state carries
 * over. The helpers ahead of the class condense the enabled states into a short string or one
 * bool, which the cases compare after their last step. The cases about payment terms type a name
 * first, because the option buttons stay closed until the name box has changed.
 */
#include "frm_bentavo.h"
#include "testing/harness.h"
#include "values/regional_settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>

rt::Project programProject();

using rt::testing::Harness;

namespace {
const QDateTime morning(QDate(2006, 11, 30), QTime(10, 0, 0));

// The enabled states of "A Vista", "30 Dias", "60 Dias".
QString terms(FrmBentavo& f)
{
    // One place for each check box, in the order cash, 30 and 60 days: a dash means disabled. With
    // only cash open the result is "A--", with all three "A36". It reads Enabled() and not
    // Value(), so a box that is ticked but disabled still gives a dash.
    return QString(f.chk_avista.Enabled() ? u'A' : u'-') + QString(f.chk_30dias.Enabled() ? u'3' : u'-') +
           QString(f.chk_60dias.Enabled() ? u'6' : u'-');
}

// True only if all six buttons of both groups are enabled. A false result therefore says that at
// least one is closed, not that all are.
bool optionsEnabled(FrmBentavo& f)
{
    return f.opt_sim.Enabled() && f.opt_nao.Enabled() && f.opt_zelmarpondeiro.Enabled() &&
           f.opt_ustavotormel.Enabled() && f.opt_olvidatormel.Enabled() && f.opt_bramovardeza.Enabled();
}

void typeValue(Harness& h, FrmBentavo& f, const QString& value)
{
    // h.type() names no control, so the click has to move the focus first. Nothing is cleared
    // here: a second call adds to the text already in the box.
    h.click(f.txt_valorcompra);
    h.type(value);
}
} // namespace

// Qt Test runs each private slot as a case. A slot whose name ends in _data fills the table for
// the case of the same name, which then runs once for each row. The class is declared in a source
// file, so the .moc include at the end must stay or its meta-object code is not built.
class TestBentavo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each case and each data row. The locale makes the comma the
    // decimal sign, which the row "Sim, 200,5" depends on.
    void init() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }

    void opensWithOnlyTheTextBoxesOpen()
    {
        Harness h(programProject(), morning);
        FrmBentavo& f = h.form<FrmBentavo>();
        QCOMPARE(f.Caption(), QStringLiteral("Bentavo"));
        QCOMPARE(h.focusControl(), &f.txt_nomecliente);
        // Each button is negated by itself, since !optionsEnabled(f) would already hold with a
        // single one closed.
        QVERIFY(!f.opt_sim.Enabled() && !f.opt_nao.Enabled() && !f.opt_zelmarpondeiro.Enabled());
        QCOMPARE(terms(f), QStringLiteral("---"));
        // Clicks on disabled choices change nothing.
        h.click(f.opt_sim);
        h.click(f.chk_avista);
        QVERIFY(!f.opt_sim.Value());
        QCOMPARE(f.chk_avista.Value(), 0);
        QCOMPARE(h.focusControl(), &f.txt_nomecliente);
        // Tab goes from the name to the value and back: nothing else is open yet.
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_valorcompra);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_nomecliente);
    }

    void tabReachesTheOpenedChoicesInTabOrder()
    {
        Harness h(programProject(), morning);
        FrmBentavo& f = h.form<FrmBentavo>();
        h.type(u"Ana"_qs);
        // "Não" opens all three check boxes at once, so each of them can be a Tab stop below. The
        // click also takes the focus away from the name, hence the SetFocus that follows.
        h.click(f.opt_nao);
        f.txt_nomecliente.SetFocus();
        h.processEvents();
        // Each group is one stop: its chosen button, else its first in tab order.
        const std::vector<rt::Control*> expected{&f.txt_valorcompra, &f.opt_nao,    &f.chk_avista,
                                                 &f.chk_30dias,      &f.chk_60dias, &f.opt_zelmarpondeiro,
                                                 &f.txt_nomecliente};
        // Seven Tabs start from the name and end on it again, so the loop also shows that there is
        // no further stop in the circle.
        for (rt::Control* c : expected) {
            h.key(Qt::Key_Tab);
            QCOMPARE(h.focusControl()->Name(), c->Name());
        }
    }

    // clang-format off
    void nameFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits") << "0123456789" << "";
        QTest::newRow("letters and accents") << "Zé Ávila" << "Zé Ávila";
        // The filter works on one key at a time: 1 and 2 are dropped, the letters around them
        // stay, and five keys leave "Ana".
        QTest::newRow("digits among letters") << "A1n2a" << "Ana";
        // '/' is code 47 and ':' is code 58, the direct neighbours of the digits at 48 to 57. A
        // range that is one too wide at either end would lose one of them.
        QTest::newRow("signs, those on each side of the digits too") << "-+.,/:@" << "-+.,/:@";
    }
    // clang-format on
    void nameFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Harness h(programProject(), morning);
        FrmBentavo& f = h.form<FrmBentavo>();
        // No focus call is needed, as the name box has the focus when the form opens.
        h.type(typed);
        QCOMPARE(f.txt_nomecliente.Text(), kept);
        // Only an inserted character is a change of the name.
        QCOMPARE(optionsEnabled(f), !kept.isEmpty());
    }

    // clang-format off
    void valueFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // 'A' is code 65 and must be refused, while the last row ends in '@', code 64, which must
        // pass. Together they pin the limit from both sides.
        QTest::newRow("capital and small letters") << "Az" << "";
        QTest::newRow("c cedilla") << "ç" << "";
        QTest::newRow("signs from 91 up") << "[\\]^_`{|}~" << "";
        QTest::newRow("beyond the 8-bit set") << QString(QChar(0x4E2D)) << "";
        // 0xAC00 is 44032, which as a signed 16-bit number is 44032 - 65536 = -21504. A filter
        // that only refused signed codes from 65 up would let it through.
        QTest::newRow("a negative code") << QString(QChar(0xAC00)) << "";
        QTest::newRow("digits") << "0123456789" << "0123456789";
        QTest::newRow("blank, comma, point") << "1 2,5.0" << "1 2,5.0";
        QTest::newRow("signs below 65") << "!#$%&*+-/:;<=>?@" << "!#$%&*+-/:;<=>?@";
    }
    // clang-format on
    void valueFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Harness h(programProject(), morning);
        FrmBentavo& f = h.form<FrmBentavo>();
        f.txt_valorcompra.SetFocus();
        h.processEvents();
        h.type(typed);
        QCOMPARE(f.txt_valorcompra.Text(), kept);
    }

    void backspacePassesBothFilters()
    {
        Harness h(programProject(), morning);
        FrmBentavo& f = h.form<FrmBentavo>();
        h.type(u"Ana"_qs);
        h.key(Qt::Key_Backspace);
        QCOMPARE(f.txt_nomecliente.Text(), QStringLiteral("An"));
        typeValue(h, f, u"250"_qs);
        h.key(Qt::Key_Backspace);
        QCOMPARE(f.txt_valorcompra.Text(), QStringLiteral("25"));
    }

    // An emptied name does not close the options again, so enabled buttons are no proof that the
    // name box holds text.
    void deletingTheNameLeavesTheOptionsOpen()
    {
        Harness h(programProject(), morning);
        FrmBentavo& f = h.form<FrmBentavo>();
        h.type(u"A"_qs);
        QVERIFY(optionsEnabled(f));
        h.key(Qt::Key_Backspace);
        QCOMPARE(f.txt_nomecliente.Text(), QString());
        QVERIFY(optionsEnabled(f));
    }

    // Each row: the first-purchase choice (none, Sim, Não) made before the value is typed.
    // clang-format off
    void termsFollowChoiceAndValue_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no choice, large value") << "" << "500" << "A--";
        // The limit is exclusive: with "Sim", 200 leaves cash only and 201 opens all three.
        QTest::newRow("Sim, 200") << "Sim" << "200" << "A--";
        QTest::newRow("Sim, 201") << "Sim" << "201" << "A36";
        // Half a unit over the limit is enough. Rounding to the nearest even whole number would
        // give 200 and wrongly expect "A--".
        QTest::newRow("Sim, 200,5") << "Sim" << "200,5" << "A36";
        QTest::newRow("Sim, 0") << "Sim" << "0" << "A--";
        // The click on "Não" opens all three, but the digits typed afterwards take the two longer
        // terms away again. The amount plays no part, so 5 and 900 end alike.
        QTest::newRow("Não, 5") << "Não" << "5" << "A--";
        QTest::newRow("Não, 900") << "Não" << "900" << "A--";
    }
    // clang-format on
    void termsFollowChoiceAndValue()
    {
        QFETCH(QString, choice);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        Harness h(programProject(), morning);
        FrmBentavo& f = h.form<FrmBentavo>();
        h.type(u"Ana"_qs);
        if (choice == u"Sim")
            h.click(f.opt_sim);
        else if (choice == u"Não")
            h.click(f.opt_nao);
        // The value arrives key by key, so 201 passes through 2 and 20 first; the terms compared
        // below are those left by the last digit.
        typeValue(h, f, value);
        QCOMPARE(terms(f), expected);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // The last of the clicks and value changes decides.
    void theLastEventDecides_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Não opens all three") << QStringList{"Não"} << "A36";
        QTest::newRow("Sim opens cash only") << QStringList{"Sim"} << "A--";
        QTest::newRow("Não then a digit") << QStringList{"Não", "7"} << "A--";
        // After "Sim" and 500 all three terms are open, yet another click on "Sim" closes the two
        // longer ones: the click does not look at the value.
        QTest::newRow("Sim 500 then Não then Sim") << QStringList{"Sim", "500", "Não", "Sim"} << "A--";
        QTest::newRow("Sim 500 then Não") << QStringList{"Sim", "500", "Não"} << "A36";
        // The extra 0 is added to the 500 and does not replace it; a value of 0 alone would give
        // "A--".
        QTest::newRow("Sim 500, one more digit") << QStringList{"Sim", "500", "0"} << "A36";
    }
    void theLastEventDecides()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        Harness h(programProject(), morning);
        FrmBentavo& f = h.form<FrmBentavo>();
        h.type(u"Ana"_qs);
        for (const QString& step : steps) {
            if (step == u"Sim")
                h.click(f.opt_sim);
            else if (step == u"Não")
                h.click(f.opt_nao);
            else
                typeValue(h, f, step);
        }
        QCOMPARE(terms(f), expected);
    }

    void theTwoGroupsAreIndependent()
    {
        Harness h(programProject(), morning);
        FrmBentavo& f = h.form<FrmBentavo>();
        h.type(u"Ana"_qs);
        h.click(f.opt_sim);
        h.click(f.opt_ustavotormel);
        QVERIFY(f.opt_sim.Value());
        QVERIFY(f.opt_ustavotormel.Value());
        h.click(f.opt_nao);
        h.click(f.opt_bramovardeza);
        // The second choice in each group clears the first one of that group only. With a single
        // shared group, the last click would have cleared opt_nao as well.
        QVERIFY(!f.opt_sim.Value() && f.opt_nao.Value());
        QVERIFY(!f.opt_ustavotormel.Value() && f.opt_bramovardeza.Value());
    }

    void aTickedTermKeepsItsTickWhenDisabled()
    {
        Harness h(programProject(), morning);
        FrmBentavo& f = h.form<FrmBentavo>();
        h.type(u"Ana"_qs);
        h.click(f.opt_nao);
        h.click(f.chk_30dias);
        QCOMPARE(f.chk_30dias.Value(), 1);
        // "Sim" closes the 30-day box but leaves its Value() at 1. Code that reads the chosen term
        // has to look at Enabled() too.
        h.click(f.opt_sim);
        QVERIFY(!f.chk_30dias.Enabled());
        QCOMPARE(f.chk_30dias.Value(), 1);
        // The tick shows, greyed.
        QVERIFY(f.chk_30dias.button()->isChecked());
        QVERIFY(!f.chk_30dias.button()->isEnabled());
    }

    // Texts that do not read as numbers: the error box, and every field as it was.
    void valuesThatAreNotNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::addColumn<QString>("left");
        // The text shrinks to 25, then 2, then nothing; both numbers still read, so the failing
        // change is the last one.
        QTest::newRow("the last digit deleted") << "250" << 3 << "";
        QTest::newRow("a lone minus") << "-" << 0 << "-";
        QTest::newRow("a lone plus") << "+" << 0 << "+";
        QTest::newRow("a lone point") << "." << 0 << ".";
        QTest::newRow("a lone comma") << "," << 0 << ",";
        QTest::newRow("1-2") << "1-2" << 0 << "1-2";
        QTest::newRow("2/3") << "2/3" << 0 << "2/3";
    }
    void valuesThatAreNotNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        QFETCH(QString, left);
        Harness h(programProject(), morning);
        FrmBentavo& f = h.form<FrmBentavo>();
        h.type(u"Ana"_qs);
        h.click(f.opt_nao);
        h.click(f.chk_60dias);
        QCOMPARE(terms(f), QStringLiteral("A36"));
        f.txt_valorcompra.SetFocus();
        h.processEvents();
        // More answers than needed: the longest row makes seven changes, three digits, three
        // backspaces and the final 9, and any change that fails needs its box answered.
        for (int i = 0; i < 12; ++i)
            h.answerNextBox(u"OK"_qs);
        // Each key is a change of its own. In "1-2" the 1 is a valid number and already closes the
        // two longer terms, so only a row with one typed character and no backspace can still
        // expect "A36" below.
        h.type(typed);
        for (int i = 0; i < backspaces; ++i)
            h.key(Qt::Key_Backspace);
        QCOMPARE(f.txt_valorcompra.Text(), left);
        // Has to come before back(), which is undefined on an empty list; a failed QVERIFY leaves
        // the case at once.
        QVERIFY(!h.boxes().empty());
        const auto& box = h.boxes().back();
        QVERIFY2(box.prompt.contains(u"13"_qs), qPrintable(box.prompt));
        QCOMPARE(box.icon, 16);
        QVERIFY(!h.ended());
        // The check boxes are as the failing change found them; the rest of the form too.
        if (backspaces == 0 && typed.size() == 1)
            QCOMPARE(terms(f), QStringLiteral("A36"));
        QCOMPARE(f.chk_60dias.Value(), 1);
        QCOMPARE(f.txt_nomecliente.Text(), QStringLiteral("Ana"));
        QVERIFY(f.opt_nao.Value());
        QCOMPARE(h.focusControl(), &f.txt_valorcompra);
        // And typing goes on.
        h.key(Qt::Key_End);
        h.type(u"9"_qs);
        // The End key put the caret behind what was left, so the 9 is appended: "-" becomes "-9"
        // and an emptied box becomes "9".
        QCOMPARE(f.txt_valorcompra.Text(), left + u"9"_qs);
    }

    void pastedTextIsNotFiltered_data()
    {
        QTest::addColumn<bool>("intoName");
        QTest::addColumn<QString>("pasted");
        // Typed key by key, "R2D2" would leave "RD"; pasted, it arrives whole, because the filters
        // act on single keys.
        QTest::newRow("digits into the name") << true << "R2D2";
        QTest::newRow("letters into the value") << false << "abc";
    }
    void pastedTextIsNotFiltered()
    {
        QFETCH(bool, intoName);
        QFETCH(QString, pasted);
        Harness h(programProject(), morning);
        FrmBentavo& f = h.form<FrmBentavo>();
        rt::TextBox& box = intoName ? f.txt_nomecliente : f.txt_valorcompra;
        box.SetFocus();
        h.processEvents();
        // A text that is not a number raises the error in the value's Change; answer it.
        h.answerNextBox(u"OK"_qs);
        // This replaces the application's clipboard content, so the text must be set just ahead of
        // the Ctrl+V that reads it.
        QApplication::clipboard()->setText(pasted);
        h.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.Text(), pasted);
        if (intoName)
            QVERIFY(optionsEnabled(f));
    }

    // The close box is the only way out; it ends the program with the form as it was filled.
    void closingTheWindowEnds()
    {
        Harness h(programProject(), morning);
        FrmBentavo& f = h.form<FrmBentavo>();
        h.type(u"Ana"_qs);
        h.click(f.opt_sim);
        typeValue(h, f, u"250"_qs);
        h.click(f.chk_60dias);
        h.closeWindow(f);
        QVERIFY(h.ended());
        QCOMPARE(h.boxes().size(), std::size_t(0));
    }
};

RT_TEST_MAIN(TestBentavo)
#include "test_bentavo.moc"
