/*
 * Checks a window with two buttons whose clicks put a text into both a form variable and a label.
 * The tests build a fresh harness, press buttons by mouse or keyboard, and compare the variable,
 * the caption and the name given to assistive tools. Others look at the layout and at how closing
 * the window ends the program.
 */
#include "frm_pelunco.h"
#include "testing/harness.h"

rt::Project programProject();

using rt::testing::Harness;

class TestPelunco : public QObject
{
    Q_OBJECT

private slots:
    void opensEmptyWithTheFocusOnTheFirstButton()
    {
        Harness h(programProject());
        FrmPelunco& f = h.form<FrmPelunco>();
        QCOMPARE(f.Caption(), QStringLiteral("Pelunco"));
        QCOMPARE(f.teste, QString());
        QCOMPARE(f.lbl_treino.Caption(), QString());
        QCOMPARE(f.lbl_valorvariavel.Caption(), QStringLiteral("Valor da Variável:"));
        QCOMPARE(h.focusControl(), &f.cmd_primeiroteste);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.cmd_segundoteste);
    }

    void theLastClickDecides_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first") << QStringList{"1"} << u"1° Teste"_qs;
        QTest::newRow("second") << QStringList{"2"} << u"2° Teste"_qs;
        QTest::newRow("first then second") << QStringList{"1", "2"} << u"2° Teste"_qs;
        QTest::newRow("second then first") << QStringList{"2", "1"} << u"1° Teste"_qs;
        // A repeated click sets the same text again; it neither adds to it nor clears it.
        QTest::newRow("first twice") << QStringList{"1", "1"} << u"1° Teste"_qs;
        QTest::newRow("second, first, second") << QStringList{"2", "1", "2"} << u"2° Teste"_qs;
    }

    void theLastClickDecides()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, shown);
        Harness h(programProject());
        FrmPelunco& f = h.form<FrmPelunco>();
        // Any entry other than "1" presses the second button, so the table must hold just "1" and
        // "2".
        for (const QString& c : clicks)
            h.click(c == u"1"_qs ? f.cmd_primeiroteste : f.cmd_segundoteste);
        QCOMPARE(f.teste, shown);
        QCOMPARE(f.lbl_treino.Caption(), shown);
        QCOMPARE(rt::testing::accessibleName(f.lbl_treino.widget()), shown);
        QVERIFY(!h.ended());
    }

    void theDegreeSignIsTheRealOne()
    {
        Harness h(programProject());
        FrmPelunco& f = h.form<FrmPelunco>();
        h.click(f.cmd_primeiroteste);
        // Eight UTF-16 units: the digit, the sign and " Teste". A sign misread as two Latin-1
        // characters would give nine, and the similar ordinal sign º is U+00BA, not U+00B0.
        QCOMPARE(f.teste.size(), 8);
        QCOMPARE(f.teste.at(1).unicode(), char16_t(0x00B0));
    }

    // The value grows from its left edge, right of the fixed text, and does not cover it.
    void theValueStandsRightOfItsName()
    {
        Harness h(programProject());
        FrmPelunco& f = h.form<FrmPelunco>();
        // The label is empty at the start, so its width means something only after a click has
        // filled it.
        h.click(f.cmd_segundoteste);
        QCOMPARE(f.lbl_treino.Left(), 1680);
        QVERIFY(f.lbl_treino.Width() > 45);
        QVERIFY(f.lbl_valorvariavel.Left() + f.lbl_valorvariavel.Width() <= f.lbl_treino.Left());
        QVERIFY(f.lbl_treino.Left() + f.lbl_treino.Width() <= f.Width());
    }

    void theSpaceBarPressesTheFocusedButton()
    {
        Harness h(programProject());
        FrmPelunco& f = h.form<FrmPelunco>();
        // Focus starts on the first button, so one Tab puts the second under the space bar.
        h.key(Qt::Key_Tab);
        h.key(Qt::Key_Space);
        QCOMPARE(f.lbl_treino.Caption(), u"2° Teste"_qs);
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        h.click(h.form<FrmPelunco>().cmd_primeiroteste);
        h.closeWindow(h.form<FrmPelunco>());
        QVERIFY(h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }
};

RT_TEST_MAIN(TestPelunco)
#include "test_pelunco.moc"
