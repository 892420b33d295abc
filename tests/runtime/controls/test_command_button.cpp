// Enter and Esc: the default and cancel buttons, and a focused button.
#include "controls_fixture.h"

// The keys go to whatever has the focus, so a test focuses its starting control, empties the log
// and then presses. The outcome is read as cmd_ lines in the log, and mostly also as the control
// left with the focus.
class TestCommandButton : public QObject
{
    Q_OBJECT

private slots:
    void enterClicksTheDefaultButton_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("defaultEnabled");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("from a text box") << "txt_nome" << true << "cmd_ok.Click";
        QTest::newRow("from a check box") << "chk_lembrar" << true << "cmd_ok.Click";
        QTest::newRow("another button takes Enter itself") << "cmd_sair" << true << "cmd_sair.Click";
        QTest::newRow("a disabled default does nothing") << "txt_nome" << false << "";
    }
    void enterClicksTheDefaultButton()
    {
        QFETCH(QString, focused);
        QFETCH(bool, defaultEnabled);
        QFETCH(QString, clicked);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // Set before the key is pressed; with false, Enter must neither click cmd_ok nor fall
        // through to another button.
        f.cmd_ok.setEnabled(defaultEnabled);
        focus(h, f.controlNamed(focused));
        taken(f);
        h.key(Qt::Key_Return);
        QStringList clicks;
        for (const QString& line : taken(f))
            if (line.startsWith(u"cmd_"))
                clicks << line;
        // An empty "clicked" stands for no click at all, so it must become an empty list, not a
        // list holding one empty string.
        QCOMPARE(clicks, clicked.isEmpty() ? QStringList() : QStringList{clicked});
        QCOMPARE(nameOf(h.focusControl()), focused);
    }

    void escClicksTheCancelButton()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        taken(f);
        h.key(Qt::Key_Escape);
        QVERIFY(f.log.contains(u"cmd_sair.Click"_qs));
        // Esc is consumed by the cancel button, so the text box must not see it as character 27.
        QVERIFY(!f.log.contains(u"txt_nome.KeyPress 27"_qs));
    }

    // A focused button takes Enter as a typed key first: discarded there, the button is not
    // pressed; left alone, it is.
    void enterOnAFocusedButtonPassesKeyPressFirst_data()
    {
        QTest::addColumn<bool>("discard");
        QTest::newRow("left alone") << false;
        QTest::newRow("discarded and sent on as Tab") << true;
    }
    void enterOnAFocusedButtonPassesKeyPressFirst()
    {
        QFETCH(bool, discard);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.setKeyPreview(true);
        // With discard set, the form's KeyPress turns 13 into 0 and sends a Tab on, so the focus
        // ends on txt_notas; otherwise cmd_sair is clicked and keeps it.
        f.enterAsTab = discard;
        focus(h, f.cmd_sair);
        taken(f);
        h.key(Qt::Key_Return);
        const QStringList log = taken(f);
        QVERIFY2(log.contains(u"Form.KeyPress 13"_qs), qPrintable(log.join(u" | ")));
        QCOMPARE(log.contains(u"cmd_sair.Click"_qs), !discard);
        // cmd_ok must stay out of it in both rows: the focused button has first claim on Enter.
        QVERIFY(!log.contains(u"cmd_ok.Click"_qs));
        QCOMPARE(nameOf(h.focusControl()), discard ? u"txt_notas"_qs : u"cmd_sair"_qs);
    }

    // The space bar clicks the focused button, once, whether or not another is the default.
    void theSpaceBarClicksTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("the cancel button") << u"cmd_sair"_qs;
        QTest::newRow("the default button") << u"cmd_ok"_qs;
    }
    void theSpaceBarClicksTheFocusedButton()
    {
        QFETCH(QString, button);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        focus(h, f.controlNamed(button));
        taken(f);
        h.key(Qt::Key_Space);
        // The whole cmd_ list is compared, so a second Click from the same press, or one from the
        // other button, fails the row.
        QCOMPARE(taken(f).filter(u"cmd_"_qs), QStringList{button + u".Click"_qs});
        QCOMPARE(nameOf(h.focusControl()), button);
    }
};

RT_TEST_MAIN(TestCommandButton)
#include "test_command_button.moc"
