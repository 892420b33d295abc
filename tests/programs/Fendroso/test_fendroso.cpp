/*
 * Drives the Fendroso form by keyboard and mouse and checks that the sex label and box are enabled
 * only while the name box holds text. It also checks that the program ends through its Sair
 * button, the space bar on that button, or closing the window. Each test builds its own Harness,
 * and since the focus opens in the name box, tests can type a name straight away.
 */
#include "frm_fendroso.h"
#include "testing/harness.h"

rt::Project programProject();

using rt::testing::Harness;

namespace {
// The label and the box move together, and what is drawn follows the property.
void checkSexEnabled(FrmFendroso& f, bool enabled)
{
    QCOMPARE(f.lbl_sexo.Enabled(), enabled);
    QCOMPARE(f.txt_sexo.Enabled(), enabled);
    QCOMPARE(f.lbl_sexo.widget()->isEnabled(), enabled);
    QCOMPARE(f.txt_sexo.widget()->isEnabled(), enabled);
}

// Each Backspace deletes the character before the caret in the focused box, so the caret must
// stand after the characters to be erased.
void eraseAll(Harness& h, int count)
{
    for (int i = 0; i < count; ++i)
        h.key(Qt::Key_Backspace);
}
} // namespace

class TestFendroso : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheSexGreyed()
    {
        Harness h(programProject());
        FrmFendroso& f = h.form<FrmFendroso>();
        QCOMPARE(f.Caption(), u"Fendroso"_qs);
        QCOMPARE(f.lbl_nomepaciente.Caption(), u"Nome do Paciente"_qs);
        QCOMPARE(f.lbl_sexo.Caption(), u"Sexo"_qs);
        QCOMPARE(f.cmd_sair.Caption(), u"Sair"_qs);
        QCOMPARE(f.txt_nomepaciente.Text(), QString());
        QCOMPARE(f.txt_sexo.Text(), QString());
        checkSexEnabled(f, false);
        QCOMPARE(h.focusControl(), &f.txt_nomepaciente);
        // A click on the greyed box leaves the focus, and the typing, in the name.
        h.click(f.txt_sexo);
        h.type(u"x"_qs);
        QCOMPARE(f.txt_nomepaciente.Text(), u"x"_qs);
        QCOMPARE(f.txt_sexo.Text(), QString());
    }

    // Three Backspaces leave the "J" of "João" and the box enabled; the fourth empties the name
    // and greys it. A single blank already counts as a name.
    void theNameEnablesTheSex_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("one character") << u"J"_qs << 0 << true;
        QTest::newRow("one character deleted") << u"J"_qs << 1 << false;
        QTest::newRow("one blank") << u" "_qs << 0 << true;
        QTest::newRow("blanks deleted") << u"  "_qs << 2 << false;
        QTest::newRow("a name shortened") << u"João"_qs << 3 << true;
        QTest::newRow("a name deleted") << u"João"_qs << 4 << false;
    }

    void theNameEnablesTheSex()
    {
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        QFETCH(bool, enabled);
        Harness h(programProject());
        FrmFendroso& f = h.form<FrmFendroso>();
        h.type(typed);
        eraseAll(h, backspaces);
        checkSexEnabled(f, enabled);
    }

    void theSexKeepsItsTextWhileGreyed()
    {
        Harness h(programProject());
        FrmFendroso& f = h.form<FrmFendroso>();
        h.type(u"Ana"_qs);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_sexo);
        h.type(u"Feminino"_qs);
        h.click(f.txt_nomepaciente);
        // The click may put the caret anywhere in "Ana"; from the end, three Backspaces are sure
        // to empty the name.
        h.key(Qt::Key_End);
        eraseAll(h, 3);
        checkSexEnabled(f, false);
        QCOMPARE(f.txt_sexo.Text(), u"Feminino"_qs);
        // Typing a new name enables the box again, and the text entered before it was greyed must
        // still be there.
        h.type(u"Bia"_qs);
        checkSexEnabled(f, true);
        QCOMPARE(f.txt_sexo.Text(), u"Feminino"_qs);
    }

    // The labels take no focus; the sex box is a stop only while it is enabled.
    void tabSkipsTheGreyedSex_data()
    {
        // Control names in the order Tab reaches them. Both rows end at txt_nomepaciente, which
        // shows that the order wraps round to the start.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("no name") << QString() << QStringList{"cmd_sair", "txt_nomepaciente"};
        QTest::newRow("a name") << u"Ana"_qs << QStringList{"txt_sexo", "cmd_sair", "txt_nomepaciente"};
    }

    void tabSkipsTheGreyedSex()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, stops);
        Harness h(programProject());
        h.type(name);
        for (const QString& stop : stops) {
            h.key(Qt::Key_Tab);
            // Stops the test if no control has the focus, because the next line calls Name() on
            // the pointer.
            QVERIFY(h.focusControl());
            QCOMPARE(h.focusControl()->Name(), stop);
        }
    }

    // clang-format off
    void sairEndsWhateverTheFieldsHold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sex");
        QTest::newRow("both empty") << QString() << QString();
        QTest::newRow("name only") << u"Ana"_qs << QString();
        QTest::newRow("both filled") << u"Ana"_qs << u"F"_qs;
    }
    // clang-format on

    void sairEndsWhateverTheFieldsHold()
    {
        QFETCH(QString, name);
        QFETCH(QString, sex);
        Harness h(programProject());
        FrmFendroso& f = h.form<FrmFendroso>();
        h.type(name);
        // Tab leads to the sex box only when a name has enabled it, so a row with a sex needs a
        // name as well; otherwise the letter would go to cmd_sair.
        if (!sex.isEmpty()) {
            h.key(Qt::Key_Tab);
            h.type(sex);
        }
        h.click(f.cmd_sair);
        QVERIFY(h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void theSpaceBarOnSairEnds()
    {
        Harness h(programProject());
        // With no name typed the greyed sex box is skipped, so a single Tab reaches cmd_sair.
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &h.form<FrmFendroso>().cmd_sair);
        h.key(Qt::Key_Space);
        QVERIFY(h.ended());
    }

    void theCloseBoxEnds()
    {
        Harness h(programProject());
        // Text left in the name box must neither hold up the end nor bring up a message box.
        h.type(u"Ana"_qs);
        h.closeWindow(h.form<FrmFendroso>());
        QVERIFY(h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }
};

RT_TEST_MAIN(TestFendroso)
#include "test_fendroso.moc"
