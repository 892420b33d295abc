// Check boxes: their values and Click.
#include "controls_fixture.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QRegularExpression>

// One Harness per test gives a fresh form, so a box starts with its described value. Clicks are
// read from the form's log, and the state is read twice: as Value and as the toolkit button's
// checked flag.
class TestCheckBox : public QObject
{
    Q_OBJECT

private slots:
    // clang-format off
    void checkBoxClicks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("mouse") << "chk_lembrar" << "mouse,mouse" << QStringList{"chk_lembrar.Click 1", "chk_lembrar.Click 0"};
        QTest::newRow("space bar") << "chk_lembrar" << "space" << QStringList{"chk_lembrar.Click 1"};
        QTest::newRow("access key") << "chk_lembrar" << "alt" << QStringList{"chk_lembrar.Click 1"};
        QTest::newRow("greyed by code, then a click clears") << "chk_lembrar" << "code2,mouse" << QStringList{"chk_lembrar.Click 2", "chk_lembrar.Click 0"};
        QTest::newRow("graphical, mouse") << "chk_negrito" << "mouse,mouse" << QStringList{"chk_negrito.Click 1", "chk_negrito.Click 0"};
        QTest::newRow("graphical, space") << "chk_negrito" << "space" << QStringList{"chk_negrito.Click 1"};
    }
    // clang-format on
    void checkBoxClicks()
    {
        // The steps in "how" run left to right on one box, so "mouse,mouse" goes 0 to 1 to 0. A
        // step that is not mouse, space or alt sets Value to 2 from code.
        QFETCH(QString, box);
        QFETCH(QString, how);
        QFETCH(QStringList, expected);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& c = f.control<rt::CheckBox>(box);
        // What opening the form logged is dropped here, so the expected lists hold just what the
        // steps raise.
        taken(f);
        for (const QString& step : how.split(u',')) {
            if (step == u"mouse")
                h.click(c);
            else if (step == u"space") {
                focus(h, c);
                h.key(Qt::Key_Space);
            } else if (step == u"alt")
                h.accessKey(u'l');
            else
                c.setValue(2);
        }
        // Moving the focus or pressing keys may log other controls' lines, so the comparison keeps
        // the chk_ ones.
        QStringList clicks;
        for (const QString& line : taken(f))
            if (line.startsWith(u"chk_"))
                clicks << line;
        QCOMPARE(clicks, expected);
        // Values 1 and 2 both count as checked on the button; 0 is the unchecked one.
        QCOMPARE(c.button()->isChecked(), c.Value() != 0);
    }

    // Value takes 0, 1 and 2 only: another is the invalid-value error, and the box stays as it was.
    void aCheckBoxRefusesOtherValues()
    {
        Harness h(fixture(), noon);
        auto& c = h.form<FrmCampos>().chk_negrito;
        c.setValue(2);
        for (int refused : {3, -1}) {
            QCOMPARE(errorOf([&] { c.setValue(refused); }), 380);
            QCOMPARE(c.Value(), 2);
        }
    }

    void aDisabledCheckBoxKeepsItsTick()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        h.click(f.chk_negrito);
        f.chk_negrito.setEnabled(false);
        // If this click were taken, Value would go from 1 back to 0, which the next line would
        // catch.
        h.click(f.chk_negrito);
        QCOMPARE(f.chk_negrito.Value(), 1);
        QVERIFY(f.chk_negrito.button()->isChecked());
    }

    // The whole box takes the click, right of its caption too.
    void aClickRightOfTheCaptionTicks()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        QWidget* w = f.chk_lembrar.widget();
        // Checks the layout first: with 30 pixels added to the caption's width, the click point 4
        // pixels from the right edge must still lie beyond it, or the click would prove nothing.
        QVERIFY(QFontMetrics(w->font()).horizontalAdvance(u"Lembrar"_qs) + 30 < w->width() - 4);
        taken(f);
        h.click(w, QPoint(w->width() - 4, w->height() / 2));
        QCOMPARE(f.chk_lembrar.Value(), 1);
        QCOMPARE(taken(f).filter(QRegularExpression(u"^chk_"_qs)), QStringList{u"chk_lembrar.Click 1"_qs});
    }
};

RT_TEST_MAIN(TestCheckBox)
#include "test_check_box.moc"
