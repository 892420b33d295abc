#include "frm_presidentes.h"
#include "testing/harness.h"

rt::Project programProject();

using rt::testing::Harness;

namespace {
QList<int> values(FrmPresidentes& f)
{
    QList<int> v;
    for (short i = 0; i < 4; ++i)
        v << f.chk_nome(i).Value();
    return v;
}

// Moves the focus with Tab, as a user does, until it reaches the box.
void tabTo(Harness& h, rt::CheckBox& box)
{
    for (int n = 0; n < 4 && h.focusControl() != &box; ++n)
        h.key(Qt::Key_Tab);
    QCOMPARE(h.focusControl(), &box);
}
} // namespace

class TestMatrizes : public QObject
{
    Q_OBJECT

private slots:
    void opensWithNothingTicked()
    {
        Harness h(programProject());
        FrmPresidentes& f = h.form<FrmPresidentes>();
        QCOMPARE(f.Caption(), u"Presidentes"_qs);
        QCOMPARE(f.fra_presidentes.Caption(), u"Presidentes"_qs);
        QCOMPARE(values(f), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(f.lbl_teste.Caption(), QString());
        QCOMPARE(h.focusControl(), &f.chk_nome(0));
        QCOMPARE(f.chk_nome(0).Caption(), u"Brumetra"_qs);
        QCOMPARE(f.chk_nome(1).Caption(), u"Anselvo Durnei"_qs);
        QCOMPARE(f.chk_nome(2).Caption(), u"Vimbar"_qs);
        QCOMPARE(f.chk_nome(3).Caption(), u"QVL"_qs);
        // Drawn over the frame, but not inside it.
        QVERIFY(f.chk_nome(0).container() != &f.fra_presidentes);
    }

    // The label and the frame take no focus: Tab cycles through the four boxes.
    void tabRunsDownTheBoxes()
    {
        Harness h(programProject());
        FrmPresidentes& f = h.form<FrmPresidentes>();
        for (short i : {1, 2, 3, 0}) {
            h.key(Qt::Key_Tab);
            QCOMPARE(h.focusControl(), &f.chk_nome(i));
        }
        h.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(h.focusControl(), &f.chk_nome(3));
    }

    // Each sequence is played once with the mouse and once with the space bar.
    void eachSwitchIsReported_data()
    {
        QTest::addColumn<bool>("bySpace");
        QTest::addColumn<QList<int>>("switched");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("ticks");
        struct Row
        {
            const char* name;
            QList<int> switched;
            QString message;
            QList<int> ticks;
        };
        const Row rows[] = {
            {"tick Vimbar", {2}, u"A opção Vimbar foi ativada"_qs, {0, 0, 1, 0}},
            {"untick Vimbar", {2, 2}, u"A opção Vimbar foi desativada"_qs, {0, 0, 0, 0}},
            {"caption with its blank", {1}, u"A opção Anselvo Durnei foi ativada"_qs, {0, 1, 0, 0}},
            {"first and last", {0, 3}, u"A opção QVL foi ativada"_qs, {1, 0, 0, 1}},
            {"two ticked, the first unticked", {0, 3, 0}, u"A opção Brumetra foi desativada"_qs, {0, 0, 0, 1}},
            {"tick again", {1, 1, 1}, u"A opção Anselvo Durnei foi ativada"_qs, {0, 1, 0, 0}},
        };
        for (const Row& r : rows) {
            QTest::addRow("%s, mouse", r.name) << false << r.switched << r.message << r.ticks;
            QTest::addRow("%s, space", r.name) << true << r.switched << r.message << r.ticks;
        }
    }

    void eachSwitchIsReported()
    {
        QFETCH(bool, bySpace);
        QFETCH(QList<int>, switched);
        QFETCH(QString, message);
        QFETCH(QList<int>, ticks);
        Harness h(programProject());
        FrmPresidentes& f = h.form<FrmPresidentes>();
        for (int i : switched) {
            rt::CheckBox& box = f.chk_nome(short(i));
            const int before = box.Value();
            if (bySpace) {
                tabTo(h, box);
                h.key(Qt::Key_Space);
            } else {
                // On the tick mark itself; see clickingAnywhereOnTheBoxSwitchesIt.
                h.click(box.widget(), QPoint(8, box.widget()->height() / 2));
            }
            QCOMPARE(box.Value(), 1 - before);
        }
        QCOMPARE(f.lbl_teste.Caption(), message);
        QCOMPARE(rt::testing::accessibleName(f.lbl_teste.widget()), message);
        QCOMPARE(values(f), ticks);
        QVERIFY(f.lbl_teste.Width() > 45);
    }

    // A check box is its whole rectangle: a click right of a short caption switches it too.
    void clickingAnywhereOnTheBoxSwitchesIt()
    {
        Harness h(programProject());
        FrmPresidentes& f = h.form<FrmPresidentes>();
        rt::CheckBox& qvl = f.chk_nome(3);
        h.click(qvl);
        QCOMPARE(qvl.Value(), 1);
        QCOMPARE(f.lbl_teste.Caption(), u"A opção QVL foi ativada"_qs);
    }

    // The boxes lie over the frame, each inside its rectangle (so that the window's clicks there
    // are theirs, not the frame's).
    void theBoxesLieOverTheFrame()
    {
        Harness h(programProject());
        FrmPresidentes& f = h.form<FrmPresidentes>();
        for (short i = 0; i < 4; ++i)
            QVERIFY(f.fra_presidentes.widget()->geometry().contains(f.chk_nome(i).widget()->geometry()));
    }

    // The boxes are navy, the form's colour, as their BackColor says.
    void theBoxesAreDrawnInTheirBackColour()
    {
        Harness h(programProject());
        FrmPresidentes& f = h.form<FrmPresidentes>();
        for (short i = 0; i < 4; ++i)
            QCOMPARE(f.chk_nome(i).BackColor(), f.BackColor());
        QCOMPARE(f.BackColor(), 0x00800000u);
    }

    // Keys other than the space bar leave the box and the label alone.
    void otherKeysDoNotSwitch()
    {
        Harness h(programProject());
        FrmPresidentes& f = h.form<FrmPresidentes>();
        h.type(u"b"_qs);
        h.key(Qt::Key_Return);
        QCOMPARE(values(f), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(f.lbl_teste.Caption(), QString());
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        h.click(h.form<FrmPresidentes>().chk_nome(2));
        h.closeWindow(h.form<FrmPresidentes>());
        QVERIFY(h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }
};

RT_TEST_MAIN(TestMatrizes)
#include "test_matrizes.moc"
