// Tab order, focus events and where the focus may go.
#include "controls_fixture.h"

#include <QListWidget>

class TestFormFocus : public QObject
{
    Q_OBJECT

private slots:
    void tabVisitsWhatCanTakeTheFocus()
    {
        Harness h(fixture(), noon);
        // Labels, frames, the hidden and the disabled box are skipped; each option group is one stop.
        const QStringList expected{"txt_curto",  "opt_cor(0)", "opt_sim",  "chk_lembrar", "chk_negrito", "lst_nomes",
                                   "cbo_cidade", "cmd_ok",     "cmd_sair", "txt_notas",   "txt_nome"};
        QCOMPARE(nameOf(h.focusControl()), QStringLiteral("txt_nome"));
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            h.key(Qt::Key_Tab);
            seen << nameOf(h.focusControl());
        }
        QCOMPARE(seen, expected);
        h.key(Qt::Key_Backtab);
        QCOMPARE(nameOf(h.focusControl()), QStringLiteral("txt_notas"));
    }

    // A control with TabStop false is passed over by Tab and Shift+Tab, and still takes the focus
    // by a click.
    void tabPassesOverAControlWithoutATabStop()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        QVERIFY(f.chk_negrito.TabStop());
        f.chk_negrito.setTabStop(false);
        focus(h, f.chk_lembrar);
        h.key(Qt::Key_Tab);
        QCOMPARE(nameOf(h.focusControl()), QStringLiteral("lst_nomes"));
        h.key(Qt::Key_Backtab);
        QCOMPARE(nameOf(h.focusControl()), QStringLiteral("chk_lembrar"));
        h.click(f.chk_negrito);
        QCOMPARE(h.focusControl(), &f.chk_negrito);
    }

    void theGroupStopIsItsChosenButton()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.opt_cor(2).setValue(true);
        focus(h, f.txt_curto);
        h.key(Qt::Key_Tab);
        QCOMPARE(nameOf(h.focusControl()), QStringLiteral("opt_cor(2)"));
        h.key(Qt::Key_Tab);
        QCOMPARE(nameOf(h.focusControl()), QStringLiteral("opt_sim"));
        // Focus alone chooses nothing.
        QVERIFY(!f.opt_sim.Value() && !f.opt_nao.Value());
    }

    void focusEventsComeAfterTheMove()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        QCOMPARE(taken(f), QStringList{u"txt_nome.GotFocus"_qs});
        h.key(Qt::Key_Tab);
        QCOMPARE(taken(f), (QStringList{u"txt_nome.LostFocus, focus on txt_curto"_qs, u"txt_curto.GotFocus"_qs}));
        QCOMPARE(f.ActiveControl(), &f.txt_curto);
        h.click(f.txt_nome);
        QCOMPARE(taken(f), QStringList{u"txt_nome.GotFocus"_qs});
    }

    void anErrorInLostFocusAbandonsOnlyThatHandler()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        h.type(u"Ana"_qs);
        f.failInLostFocus = true;
        h.answerNextBox(u"OK"_qs);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QVERIFY(h.boxes()[0].prompt.contains(u"13"_qs));
        QVERIFY(!h.ended());
        QCOMPARE(h.focusControl(), &f.txt_curto);
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("Ana"));
    }

    void setFocusOnWhatCannotTakeItFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("hidden") << "txt_oculto";
        QTest::newRow("disabled") << "txt_desligado";
        QTest::newRow("a label") << "lbl_nome";
    }
    void setFocusOnWhatCannotTakeItFails()
    {
        QFETCH(QString, name);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        try {
            f.controlNamed(name).SetFocus();
            QFAIL("SetFocus succeeded");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.Number(), 5);
        }
    }

    // Entering a text box by Tab, Shift+Tab or its label's access key puts the caret at the
    // start of its text with nothing selected, so that typing adds to the text.
    void enteringATextBoxSelectsNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Tab") << u"tab"_qs;
        QTest::newRow("Shift+Tab") << u"backtab"_qs;
        QTest::newRow("access key") << u"alt"_qs;
    }
    void enteringATextBoxSelectsNothing()
    {
        QFETCH(QString, how);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        rt::TextBox& entered = how == u"tab" ? f.txt_curto : f.txt_nome;
        entered.setText(u"An"_qs); // the short box takes 3 characters
        if (how == u"tab") {
            focus(h, f.txt_nome);
            h.key(Qt::Key_Tab);
        } else if (how == u"backtab") {
            focus(h, f.txt_curto);
            h.key(Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            focus(h, f.cbo_cidade);
            h.accessKey(u'n');
        }
        QCOMPARE(h.focusControl(), &entered);
        QCOMPARE((QList<int>{entered.SelStart(), entered.SelLength()}), (QList<int>{0, 0}));
        h.type(u"x"_qs);
        QCOMPARE(entered.Text(), u"xAn"_qs);
    }

    // A LostFocus handler that takes the focus back holds it: the move is abandoned, and the
    // control it aimed at gets no GotFocus and is not clicked, chosen or ticked. Each attempt to
    // leave is one LostFocus, with or without a message box in between.
    void aLostFocusThatTakesTheFocusBackHoldsIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ask");
        for (const bool ask : {false, true})
            for (const char* how : {"tab", "backtab", "click cmd_ok", "click cmd_sair", "click opt_cor(1)",
                                    "click opt_sim", "click chk_lembrar", "click txt_curto", "click lst_nomes",
                                    "click cbo_cidade", "alt S", "alt V", "alt l"})
                QTest::addRow("%s%s", how, ask ? ", asking first" : "") << QString::fromLatin1(how) << ask;
    }
    void aLostFocusThatTakesTheFocusBackHoldsIt()
    {
        QFETCH(QString, how);
        QFETCH(bool, ask);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        QCOMPARE(h.focusControl(), &f.txt_nome);
        f.holdInLostFocus = true;
        f.askInLostFocus = ask;
        const QString arg = how.section(u' ', 1);
        const auto attempt = [&] {
            if (ask)
                h.answerNextBox(u"OK"_qs);
            if (how == u"tab")
                h.key(Qt::Key_Tab);
            else if (how == u"backtab")
                h.key(Qt::Key_Backtab, Qt::ShiftModifier);
            else if (how.startsWith(u"alt"))
                h.accessKey(arg.at(0));
            else if (arg == u"opt_cor(1)")
                h.click(f.opt_cor(1));
            else if (arg == u"lst_nomes")
                h.click(f.lst_nomes.list()->viewport(),
                        f.lst_nomes.list()->visualItemRect(f.lst_nomes.list()->item(1)).center());
            else
                h.click(f.controlNamed(arg));
        };
        taken(f);
        attempt();
        attempt();
        QStringList log = taken(f);
        // The keys themselves are the name box's still.
        log.removeIf([](const QString& line) { return line.contains(u".Key"_qs); });
        QCOMPARE(log.size(), 2);
        for (const QString& line : log)
            QVERIFY2(line.startsWith(u"txt_nome.LostFocus, focus on "_qs), qPrintable(log.join(u" | ")));
        QCOMPARE(h.focusControl(), &f.txt_nome);
        QCOMPARE(int(h.boxes().size()), ask ? 2 : 0);
        QCOMPARE(h.unexpectedBoxes(), 0);
        for (short i = 0; i <= 2; ++i)
            QVERIFY(!f.opt_cor(i).Value());
        QVERIFY(!f.opt_sim.Value());
        QCOMPARE(f.chk_lembrar.Value(), 0);
        QCOMPARE(f.lst_nomes.ListIndex(), -1);
        QVERIFY(!h.ended());
        // Let go, the same move is made.
        f.holdInLostFocus = false;
        f.askInLostFocus = false;
        attempt();
        QVERIFY(h.focusControl() != &f.txt_nome);
        QCOMPARE(taken(f).filter(u"txt_nome.LostFocus"_qs).size(), 1);
    }

    // The release of an abandoned click may never come (the box the handler opened took it):
    // the next click is whole all the same.
    void aClickAfterAnAbandonedPressIsWhole()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.holdInLostFocus = true;
        f.askInLostFocus = true;
        h.answerNextBox(u"OK"_qs);
        h.press(f.cmd_sair);
        QCOMPARE(h.focusControl(), &f.txt_nome);
        f.holdInLostFocus = false;
        f.askInLostFocus = false;
        taken(f);
        h.click(f.cmd_sair);
        QVERIFY(taken(f).contains(u"cmd_sair.Click"_qs));
        QCOMPARE(h.boxes().size(), std::size_t(1));
    }

    // Closing the window does not pass through LostFocus, though its handler would hold the focus.
    void closingTheWindowPassesOverLostFocus()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.holdInLostFocus = true;
        f.askInLostFocus = true;
        taken(f);
        h.closeWindow(f);
        QVERIFY(h.ended());
        QCOMPARE(h.boxes().size(), std::size_t(0));
    }
};

RT_TEST_MAIN(TestFormFocus)
#include "test_form_focus.moc"
