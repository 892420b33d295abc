/*
 * Drives a patient form through a Harness and checks how one entry makes the next available: text
 * in the name enables the two sex options, and choosing one sets which of the four exam boxes are
 * live. Tests therefore type a name before they click an option, and choose an option before they
 * tick an exam. Choices and ticks are kept when their controls are greyed later, so Enabled and
 * Value are checked separately. The last tests cover the tab order and the ways to end the
 * program.
 */
#include "frm_ulvarena.h"
#include "testing/harness.h"

rt::Project programProject();

using rt::testing::Harness;

namespace {
// The exams in the order of the handlers' table: Raio X, Sangue, Espermograma, Gravidez.
QList<bool> examsEnabled(FrmUlvarena& f)
{
    // Expected lists must follow this order, which is not the tab order: {true, true, false, true}
    // means that only Espermograma is greyed. Ticks play no part here.
    return {f.chk_raiox.Enabled(), f.chk_sangue.Enabled(), f.chk_espermograma.Enabled(), f.chk_gravidez.Enabled()};
}

// Returns the form's own control, so a click on the result acts on the form. Any text but "F"
// gives the masculine option.
rt::OptionButton& sex(FrmUlvarena& f, const QString& which)
{
    return which == u"F"_qs ? f.opt_feminino : f.opt_masculino;
}
} // namespace

class TestUlvarena : public QObject
{
    Q_OBJECT

private slots:
    void opensWithOnlyTheNameAndTheButtonsLive()
    {
        Harness h(programProject());
        FrmUlvarena& f = h.form<FrmUlvarena>();
        QCOMPARE(f.Caption(), u"Ulvarena"_qs);
        QCOMPARE(f.lbl_nome.Caption(), u"Nome do paciente"_qs);
        QCOMPARE(f.fra_sexo.Caption(), u"Sexo:"_qs);
        QCOMPARE(f.fra_exame.Caption(), u"Exame:"_qs);
        QCOMPARE(f.opt_masculino.Caption(), u"Masculino"_qs);
        QCOMPARE(f.opt_feminino.Caption(), u"Feminino"_qs);
        QCOMPARE(f.chk_raiox.Caption(), u"Raio X"_qs);
        QCOMPARE(f.chk_sangue.Caption(), u"Sangue"_qs);
        QCOMPARE(f.chk_gravidez.Caption(), u"Gravidez"_qs);
        QCOMPARE(f.chk_espermograma.Caption(), u"Espermograma"_qs);
        QCOMPARE(f.txt_nome.Text(), QString());
        // The name has the focus from the start, which is why other tests can type without
        // clicking it first.
        QCOMPARE(h.focusControl(), &f.txt_nome);
        QVERIFY(!f.opt_masculino.Enabled());
        QVERIFY(!f.opt_feminino.Enabled());
        QVERIFY(!f.opt_masculino.Value());
        QVERIFY(!f.opt_feminino.Value());
        QCOMPARE(examsEnabled(f), QList<bool>({false, false, false, false}));
        QVERIFY(f.cmd_ok.Enabled());
        QVERIFY(f.cmd_cancelar.Enabled());
        // What the user sees greyed is what the controls say.
        QVERIFY(!f.opt_masculino.widget()->isEnabled());
        QVERIFY(!f.chk_gravidez.widget()->isEnabled());
    }

    // Clicks on the greyed controls change nothing.
    void greyedControlsIgnoreClicks()
    {
        Harness h(programProject());
        FrmUlvarena& f = h.form<FrmUlvarena>();
        h.click(f.opt_feminino);
        h.click(f.chk_raiox);
        QVERIFY(!f.opt_feminino.Value());
        // A check box holds a number: 0 is unticked and 1 is ticked.
        QCOMPARE(f.chk_raiox.Value(), 0);
        QCOMPARE(examsEnabled(f), QList<bool>({false, false, false, false}));
        // A click on a greyed control must not take the focus away from the name either.
        QCOMPARE(h.focusControl(), &f.txt_nome);
    }

    void theNameEnablesTheSex_data()
    {
        // The final text is what was typed less the backspaces: "Ana" with one leaves "An" and the
        // options stay live, with three it leaves nothing and they are greyed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("one letter") << u"A"_qs << 0 << true;
        QTest::newRow("one letter deleted") << u"A"_qs << 1 << false;
        QTest::newRow("a name") << u"Maria José"_qs << 0 << true;
        QTest::newRow("a name, one letter deleted") << u"Ana"_qs << 1 << true;
        QTest::newRow("a name, all deleted") << u"Ana"_qs << 3 << false;
        // A blank counts as text; the name is not trimmed before it is judged.
        QTest::newRow("one blank") << u" "_qs << 0 << true;
    }

    void theNameEnablesTheSex()
    {
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        QFETCH(bool, enabled);
        Harness h(programProject());
        FrmUlvarena& f = h.form<FrmUlvarena>();
        h.type(typed);
        for (int i = 0; i < backspaces; ++i)
            h.key(Qt::Key_Backspace);
        QCOMPARE(f.opt_masculino.Enabled(), enabled);
        QCOMPARE(f.opt_feminino.Enabled(), enabled);
        QCOMPARE(f.opt_masculino.widget()->isEnabled(), enabled);
        // The name alone never enables an exam.
        QCOMPARE(examsEnabled(f), QList<bool>({false, false, false, false}));
    }

    // Each click sets the four exams; the last chosen sex decides.
    void theSexEnablesItsExams_data()
    {
        // The letters are clicked from left to right, and the exams are compared once, after the
        // last.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<bool>>("exams"); // Raio X, Sangue, Espermograma, Gravidez
        QTest::newRow("feminino") << QStringList{"F"} << QList<bool>{true, true, false, true};
        QTest::newRow("masculino") << QStringList{"M"} << QList<bool>{true, true, true, false};
        // F gives {true, true, false, true}, then M must give {true, true, true, false}. A handler
        // that only enabled its own exams would leave all four true, so the rows that switch prove
        // that it also disables.
        QTest::newRow("feminino, masculino") << QStringList{"F", "M"} << QList<bool>{true, true, true, false};
        QTest::newRow("masculino, feminino") << QStringList{"M", "F"} << QList<bool>{true, true, false, true};
        QTest::newRow("feminino twice") << QStringList{"F", "F"} << QList<bool>{true, true, false, true};
    }

    void theSexEnablesItsExams()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QList<bool>, exams);
        Harness h(programProject());
        FrmUlvarena& f = h.form<FrmUlvarena>();
        // Without a name the options are greyed, and the clicks below would do nothing.
        h.type(u"Paciente"_qs);
        for (const QString& c : clicks)
            h.click(sex(f, c));
        QCOMPARE(examsEnabled(f), exams);
        // One group: only the last clicked is chosen.
        const bool feminine = clicks.last() == u"F"_qs;
        QCOMPARE(f.opt_feminino.Value(), feminine);
        QCOMPARE(f.opt_masculino.Value(), !feminine);
        // Index 3 is Gravidez; the widget must agree with the control's own state.
        QCOMPARE(f.chk_gravidez.widget()->isEnabled(), exams.at(3));
    }

    // The arrow keys move the choice inside the group, and the handler of the new choice runs.
    void theArrowKeysChangeTheSex()
    {
        Harness h(programProject());
        FrmUlvarena& f = h.form<FrmUlvarena>();
        h.type(u"Paciente"_qs);
        h.click(f.opt_feminino);
        // The arrow key moves from the focused option, so the starting point is checked first.
        QCOMPARE(h.focusControl(), &f.opt_feminino);
        // Up leads from Feminino to Masculino with no click, and the exams must switch just as
        // they do for one.
        h.key(Qt::Key_Up);
        QVERIFY(f.opt_masculino.Value());
        QVERIFY(!f.opt_feminino.Value());
        QCOMPARE(examsEnabled(f), QList<bool>({true, true, true, false}));
    }

    // Gravidez is greyed by the change to Masculino while Sangue stays live; both must keep their
    // ticks.
    void aTickedExamStaysTickedWhenDisabled()
    {
        Harness h(programProject());
        FrmUlvarena& f = h.form<FrmUlvarena>();
        h.type(u"Paciente"_qs);
        h.click(f.opt_feminino);
        h.click(f.chk_gravidez);
        h.click(f.chk_sangue);
        // Confirms the tick while the box is live, so that the same value further down means it
        // was kept.
        QCOMPARE(f.chk_gravidez.Value(), 1);
        h.click(f.opt_masculino);
        QVERIFY(!f.chk_gravidez.Enabled());
        QCOMPARE(f.chk_gravidez.Value(), 1);
        QCOMPARE(f.chk_sangue.Value(), 1);
        // A click on the greyed box does not untick it.
        h.click(f.chk_gravidez);
        QCOMPARE(f.chk_gravidez.Value(), 1);
    }

    void emptyingTheNameKeepsTheSexAndTheExams()
    {
        Harness h(programProject());
        FrmUlvarena& f = h.form<FrmUlvarena>();
        h.type(u"Ana"_qs);
        h.click(f.opt_masculino);
        h.click(f.chk_espermograma);
        // The clicks above moved the focus away from the name. End puts the caret behind the last
        // letter wherever the click landed, so three backspaces remove all of "Ana".
        h.click(f.txt_nome);
        h.key(Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            h.key(Qt::Key_Backspace);
        QCOMPARE(f.txt_nome.Text(), QString());
        QVERIFY(!f.opt_masculino.Enabled());
        QVERIFY(!f.opt_feminino.Enabled());
        QVERIFY(f.opt_masculino.Value());
        // An empty name greys only the two options; the exams stay as Masculino left them.
        QCOMPARE(examsEnabled(f), QList<bool>({true, true, true, false}));
        QCOMPARE(f.chk_espermograma.Value(), 1);
        // A new name gives the same choice back, still chosen.
        h.type(u"B"_qs);
        QVERIFY(f.opt_masculino.Enabled());
        QVERIFY(f.opt_masculino.Value());
    }

    void theNameTakesAtMostThirtyCharacters()
    {
        Harness h(programProject());
        FrmUlvarena& f = h.form<FrmUlvarena>();
        QCOMPARE(f.txt_nome.MaxLength(), 30);
        // The first 30 characters end exactly with "Albuquerque"; the blank and "Neves", six more,
        // are dropped.
        h.type(u"Maria da Conceição Albuquerque Neves"_qs); // 36 characters
        QCOMPARE(f.txt_nome.Text(), u"Maria da Conceição Albuquerque"_qs);
        QCOMPARE(f.txt_nome.Text().size(), 30);
    }

    // The tab positions of the table: the greyed controls are skipped, the sex options are one stop.
    void tabVisitsTheLiveControlsInOrder()
    {
        Harness h(programProject());
        FrmUlvarena& f = h.form<FrmUlvarena>();
        // The focus starts in the name, so the first Tab goes to OK and the third comes back: one
        // full round.
        const std::vector<rt::Control*> atStart{&f.cmd_ok, &f.cmd_cancelar, &f.txt_nome};
        for (rt::Control* c : atStart) {
            h.key(Qt::Key_Tab);
            QCOMPARE(h.focusControl(), c);
        }
        h.type(u"Ana"_qs);
        h.click(f.opt_feminino);
        // Back to the name, so that the second round starts where the first did.
        h.click(f.txt_nome);
        // Espermograma is missing because Feminino leaves it greyed. The two options count once,
        // at the chosen one.
        const std::vector<rt::Control*> withExams{&f.cmd_ok,    &f.cmd_cancelar, &f.chk_gravidez, &f.chk_sangue,
                                                  &f.chk_raiox, &f.opt_feminino, &f.txt_nome};
        for (rt::Control* c : withExams) {
            h.key(Qt::Key_Tab);
            QCOMPARE(h.focusControl(), c);
        }
    }

    void everyWayOutEndsTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("filled");
        // Three ways out, each with the form empty and filled, make six rows. The plain char
        // pointer suits the %s in the row name and is converted for the column.
        for (const char* how : {"OK", "Cancelar", "close box"}) {
            QTest::addRow("%s, empty", how) << QString::fromLatin1(how) << false;
            QTest::addRow("%s, filled", how) << QString::fromLatin1(how) << true;
        }
    }

    void everyWayOutEndsTheProgram()
    {
        QFETCH(QString, how);
        QFETCH(bool, filled);
        Harness h(programProject());
        FrmUlvarena& f = h.form<FrmUlvarena>();
        // The filled rows check that entries already made do not hold up the end.
        if (filled) {
            h.type(u"Ana"_qs);
            h.click(f.opt_feminino);
            h.click(f.chk_raiox);
        }
        if (how == u"OK"_qs)
            h.click(f.cmd_ok);
        else if (how == u"Cancelar"_qs)
            h.click(f.cmd_cancelar);
        else
            h.closeWindow(f);
        QVERIFY(h.ended());
        // No question may be asked on the way out, whatever was entered.
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // Neither button is the default or the cancel button: Enter and Esc in the name end nothing.
    void enterAndEscDoNotEnd()
    {
        Harness h(programProject());
        FrmUlvarena& f = h.form<FrmUlvarena>();
        h.type(u"Ana"_qs);
        h.key(Qt::Key_Return);
        h.key(Qt::Key_Escape);
        QVERIFY(!h.ended());
        // Neither key may alter the text: Escape does not clear the name.
        QCOMPARE(f.txt_nome.Text(), u"Ana"_qs);
    }
};

RT_TEST_MAIN(TestUlvarena)
#include "test_ulvarena.moc"
