// Alt with a caption's marked letter.
#include "controls_fixture.h"

class TestAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    // clang-format off
    void accessKeys_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("off"); // made unusable first: "disabled NAME..." or "hidden NAME..."
        QTest::newRow("a label gives the focus to what follows it") << QChar(u'n') << "txt_nome" << "" << "";
        QTest::newRow("a button is clicked") << QChar(u'S') << "cmd_sair" << "cmd_sair.Click" << "";
        QTest::newRow("an option is chosen") << QChar(u'a') << "opt_cor(0)" << "opt_cor.Click 0" << "";
        QTest::newRow("a disabled label's key does nothing") << QChar(u'n') << "cbo_cidade" << "" << "disabled lbl_nome";
        QTest::newRow("a hidden label's key does nothing") << QChar(u'n') << "cbo_cidade" << "" << "hidden lbl_nome";
        QTest::newRow("a disabled button is not clicked") << QChar(u'S') << "cbo_cidade" << "" << "disabled cmd_sair";
        // Past the two boxes, the frame that follows in the tab order takes no focus: its first option does.
        QTest::newRow("a label's key passes over what takes no focus")
            << QChar(u'n') << "opt_cor(0)" << "" << "disabled txt_nome txt_curto";
    }
    // clang-format on
    void accessKeys()
    {
        QFETCH(QChar, letter);
        QFETCH(QString, focused);
        QFETCH(QString, clicked);
        QFETCH(QString, off);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        const QStringList words = off.split(u' ', Qt::SkipEmptyParts);
        for (const QString& name : words.mid(1)) {
            if (words.front() == u"disabled")
                f.controlNamed(name).setEnabled(false);
            else
                f.controlNamed(name).setVisible(false);
        }
        focus(h, f.cbo_cidade);
        taken(f);
        h.accessKey(letter);
        QCOMPARE(nameOf(h.focusControl()), focused);
        if (!clicked.isEmpty())
            QVERIFY(f.log.contains(clicked));
        QVERIFY(!f.log.contains(u"cmd_sair.Click"_qs) || clicked == u"cmd_sair.Click"_qs);
        QCOMPARE(f.txt_nome.Text(), QString());
    }

    // Alt with a letter no caption marks types nothing, but is still a key down and up.
    void altWithAnUnmarkedLetterTypesNothing()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        h.type(u"ab"_qs);
        taken(f);
        h.accessKey(u'q');
        QCOMPARE(f.txt_nome.Text(), u"ab"_qs);
        QCOMPARE(h.focusControl(), &f.txt_nome);
        QCOMPARE(taken(f).join(u" | "),
                 u"txt_nome.KeyDown 18 4 | txt_nome.KeyDown 81 4 | txt_nome.KeyUp 81 4 | txt_nome.KeyUp 18 0"_qs);
    }
};

RT_TEST_MAIN(TestAccessKeys)
#include "test_access_keys.moc"
