/*
 * Checks the Brastelo form, whose spouse box opens only for "Casado" and keeps the focus as long
 * as it is empty. Each case builds a fresh Harness and form, acts by key or mouse, and reads back
 * the focus, the enabled states and the boxes shown. chooseMarried() brings the form to the state
 * with the empty spouse box focused, and insistences() counts the messages shown when something
 * tries to leave it. The answer to such a message has to be queued before the key or click that
 * sets it off, since the box opens during that call.
 */
#include "frm_brastelo.h"
#include "testing/harness.h"

rt::Project programProject();

using rt::testing::Harness;

namespace {
const QDateTime morning(QDate(2006, 11, 30), QTime(10, 0, 0));

// Chooses "Casado", which puts the focus in the empty spouse box.
void chooseMarried(Harness& h, FrmBrastelo& f)
{
    // The one click has two effects, choosing the option and moving the focus, so the next key
    // typed goes to the spouse box.
    h.click(f.opt_estadocivil(0));
    // In a helper a failed QCOMPARE returns only from the helper. The failure is recorded, but the
    // calling case runs on.
    QCOMPARE(h.focusControl(), &f.txt_nomeconjuge);
}

// Label and box must both be enabled, so !spouseEnabled(f) already holds when just one of them is
// closed.
bool spouseEnabled(FrmBrastelo& f) { return f.lbl_nomeconjuge.Enabled() && f.txt_nomeconjuge.Enabled(); }

// Counts over all boxes since the harness was built, not since the last step: a second refused Tab
// gives 2, not 1. Only the exact prompt counts, so other boxes do not disturb the number.
int insistences(Harness& h)
{
    int n = 0;
    for (const auto& box : h.boxes())
        if (box.prompt == u"Preenchimento Obrigatório")
            ++n;
    return n;
}
} // namespace

class TestBrastelo : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheEmployeeName()
    {
        Harness h(programProject(), morning);
        FrmBrastelo& f = h.form<FrmBrastelo>();
        QCOMPARE(f.Caption(), QStringLiteral("Brastelo"));
        QCOMPARE(h.focusControl(), &f.txt_nomefuncionario);
        QVERIFY(!f.lbl_nomeconjuge.Enabled());
        QVERIFY(!f.txt_nomeconjuge.Enabled());
        for (short i = 0; i <= 2; ++i)
            QVERIFY(!f.opt_estadocivil(i).Value());
    }

    // Tab goes by tab position; each group is one stop and the disabled spouse box is skipped.
    void tabOrder()
    {
        Harness h(programProject(), morning);
        FrmBrastelo& f = h.form<FrmBrastelo>();
        // The list starts after the employee name, which has the focus on opening, and comes round
        // to it with the sixth Tab. Nothing is chosen yet, so each option group is entered at its
        // first button.
        const std::vector<rt::Control*> expected{&f.cmd_ok,         &f.cmd_cancelar, &f.opt_estadocivil(0),
                                                 &f.opt_industrial, &f.txt_cargo,    &f.txt_nomefuncionario};
        for (rt::Control* c : expected) {
            h.key(Qt::Key_Tab);
            QCOMPARE(h.focusControl()->Name(), c->Name());
            // The name gives a readable failure but is shared by the elements of a control array;
            // only the address tells opt_estadocivil(0) from (1).
            QCOMPARE(h.focusControl(), c);
        }
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void theMaritalStatusOpensOrClosesTheSpouseField_data()
    {
        QTest::addColumn<short>("index");
        QTest::addColumn<bool>("open");
        QTest::newRow("Casado") << short(0) << true;
        QTest::newRow("Solteiro") << short(1) << false;
        QTest::newRow("Viúvo") << short(2) << false;
    }
    void theMaritalStatusOpensOrClosesTheSpouseField()
    {
        QFETCH(short, index);
        QFETCH(bool, open);
        Harness h(programProject(), morning);
        FrmBrastelo& f = h.form<FrmBrastelo>();
        h.click(f.opt_estadocivil(index));
        QVERIFY(f.opt_estadocivil(index).Value());
        QCOMPARE(spouseEnabled(f), open);
        // The cast gives both arms of the conditional a common pointer type; the second arm then
        // converts to rt::Control* by itself.
        QCOMPARE(h.focusControl(), open ? static_cast<rt::Control*>(&f.txt_nomeconjuge) : &f.opt_estadocivil(index));
        // Away again, by Tab: the message only for an empty spouse box that had the focus.
        h.answerNextBox(u"OK"_qs);
        // For "Casado" this Tab leaves the empty spouse box and brings one message. For the other
        // two the focus is on the option button, so the queued answer goes unused.
        h.key(Qt::Key_Tab);
        QCOMPARE(insistences(h), open ? 1 : 0);
    }

    void tabFromAnEmptySpouseBoxInsistsOnce()
    {
        Harness h(programProject(), morning);
        FrmBrastelo& f = h.form<FrmBrastelo>();
        chooseMarried(h, f);
        h.answerNextBox(u"OK"_qs);
        h.key(Qt::Key_Tab);
        QCOMPARE(insistences(h), 1);
        QCOMPARE(h.boxes().back().title, QStringLiteral("Brastelo"));
        QCOMPARE(h.boxes().back().buttons, QStringList{u"OK"_qs});
        QCOMPARE(h.boxes().back().icon, 0);
        QCOMPARE(h.focusControl(), &f.txt_nomeconjuge);
        // Each further attempt is one more message, never a loop.
        h.answerNextBox(u"OK"_qs);
        h.key(Qt::Key_Tab);
        QCOMPARE(insistences(h), 2);
        // Giving the focus back to the spouse box must not set off the check anew, or a box
        // without a queued answer would turn up here.
        QCOMPARE(h.unexpectedBoxes(), 0);
        QCOMPARE(h.focusControl(), &f.txt_nomeconjuge);
    }

    // A click that tries to leave the empty box is abandoned: the control it aimed at is not clicked.
    void clicksAwayAreAbandoned_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("Cancelar") << "cmd_cancelar";
        QTest::newRow("OK") << "cmd_ok";
        QTest::newRow("Solteiro") << "opt_estadocivil(1)";
        QTest::newRow("Viúvo") << "opt_estadocivil(2)";
        QTest::newRow("Industrial") << "opt_industrial";
        QTest::newRow("the job") << "txt_cargo";
    }
    void clicksAwayAreAbandoned()
    {
        QFETCH(QString, target);
        Harness h(programProject(), morning);
        FrmBrastelo& f = h.form<FrmBrastelo>();
        chooseMarried(h, f);
        rt::Control* aimed = nullptr;
        // Finds the control whose written name equals the row's text. An array element gets its
        // index added, so "opt_estadocivil(1)" and "opt_estadocivil(2)" lead to different buttons;
        // controls without a widget are passed over.
        for (rt::Control* c : f.controls())
            if (c->widget() &&
                rt::ObjectDescription::elementName(c->Name(), c->isArrayElement() ? std::optional<short>(c->Index())
                                                                                  : std::nullopt) == target)
                aimed = c;
        // A row name that matches no control leaves the pointer null, and the click below
        // dereferences it.
        QVERIFY(aimed);
        h.answerNextBox(u"OK"_qs);
        h.click(*aimed);
        QCOMPARE(insistences(h), 1);
        // Matters most for the rows "Cancelar" and "OK", whose clicks end the program when they
        // get through.
        QVERIFY(!h.ended());
        QCOMPARE(h.focusControl(), &f.txt_nomeconjuge);
        QVERIFY(spouseEnabled(f));
        QVERIFY(f.opt_estadocivil(0).Value());
        // The option rows are checked here: "Casado" must stay chosen, and the button aimed at
        // must not have taken the choice.
        QVERIFY(!f.opt_estadocivil(1).Value() && !f.opt_estadocivil(2).Value() && !f.opt_industrial.Value());
    }

    void cancelEndsOnceASpouseIsNamed_data()
    {
        // True sends only the press, so the button never sees the release that would complete the
        // click.
        QTest::addColumn<bool>("releaseLost");
        QTest::newRow("whole click") << false;
        // On a screen the release of the abandoned click goes to the message box.
        QTest::newRow("release taken by the box") << true;
    }
    void cancelEndsOnceASpouseIsNamed()
    {
        QFETCH(bool, releaseLost);
        Harness h(programProject(), morning);
        FrmBrastelo& f = h.form<FrmBrastelo>();
        chooseMarried(h, f);
        h.answerNextBox(u"OK"_qs);
        if (releaseLost)
            h.press(f.cmd_cancelar);
        else
            h.click(f.cmd_cancelar);
        QVERIFY(!h.ended());
        h.type(u"Mara"_qs);
        // The same button must now work at the first click, so the abandoned press may leave
        // nothing behind on it. The count stays at the one message from before.
        h.click(f.cmd_cancelar);
        QVERIFY(h.ended());
        QCOMPARE(insistences(h), 1);
    }

    // Only a box with no character at all counts as empty; the text is not trimmed before the
    // check.
    void aBlankIsASpouseName()
    {
        Harness h(programProject(), morning);
        FrmBrastelo& f = h.form<FrmBrastelo>();
        chooseMarried(h, f);
        h.type(u" "_qs);
        h.key(Qt::Key_Tab);
        QCOMPARE(insistences(h), 0);
        QCOMPARE(h.focusControl(), &f.cmd_ok);
    }

    void theSpouseNameSurvivesSolteiro()
    {
        Harness h(programProject(), morning);
        FrmBrastelo& f = h.form<FrmBrastelo>();
        chooseMarried(h, f);
        h.type(u"Mara"_qs);
        // With a name in the box the click goes through. Closing the field then disables it
        // without clearing it, which is why "Mara" is still there when "Casado" is chosen again.
        h.click(f.opt_estadocivil(1));
        QVERIFY(!spouseEnabled(f));
        QCOMPARE(f.txt_nomeconjuge.Text(), QStringLiteral("Mara"));
        QCOMPARE(h.focusControl(), &f.opt_estadocivil(1));
        h.click(f.opt_estadocivil(0));
        QVERIFY(spouseEnabled(f));
        QCOMPARE(f.txt_nomeconjuge.Text(), QStringLiteral("Mara"));
        QCOMPARE(h.focusControl(), &f.txt_nomeconjuge);
        QCOMPARE(insistences(h), 0);
    }

    void arrowKeysChooseWithinTheGroup()
    {
        Harness h(programProject(), morning);
        FrmBrastelo& f = h.form<FrmBrastelo>();
        h.click(f.opt_estadocivil(1));
        // An arrow key chooses the button it moves to, with the same effect as a click: from index
        // 1 to 2 here, then round to 0.
        h.key(Qt::Key_Down);
        QVERIFY(f.opt_estadocivil(2).Value());
        QVERIFY(!spouseEnabled(f));
        // Down from the last wraps to "Casado", which sends the focus to the spouse box.
        h.key(Qt::Key_Down);
        QVERIFY(f.opt_estadocivil(0).Value());
        QCOMPARE(h.focusControl(), &f.txt_nomeconjuge);
        QVERIFY(!f.opt_industrial.Value() && !f.opt_administrativo.Value());
    }

    void okEndsWithEveryFieldEmpty()
    {
        Harness h(programProject(), morning);
        FrmBrastelo& f = h.form<FrmBrastelo>();
        // The spouse box is empty too, but it never had the focus, so nothing holds this click
        // back.
        h.click(f.cmd_ok);
        QVERIFY(h.ended());
        QCOMPARE(h.boxes().size(), std::size_t(0));
    }

    void closingTheWindowIsNeverHeldBack()
    {
        Harness h(programProject(), morning);
        FrmBrastelo& f = h.form<FrmBrastelo>();
        chooseMarried(h, f);
        // From this same state a click on "Cancelar" would be refused with a message; closing the
        // window must end the program without one.
        h.closeWindow(f);
        QVERIFY(h.ended());
        QCOMPARE(h.boxes().size(), std::size_t(0));
    }
};

RT_TEST_MAIN(TestBrastelo)
#include "test_brastelo.moc"
