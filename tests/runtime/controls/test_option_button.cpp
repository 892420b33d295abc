// Option buttons: their groups, their Click, their role.
#include "controls_fixture.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QRegularExpression>

// Drives the options of FrmCampos through a Harness by mouse, keyboard, code and accessibility,
// then checks which option holds Value and which events the form logged. Each test builds its own
// Harness and form, so no choice carries over between tests or rows. The form's log is the shared
// evidence: taken(f) hands back the lines since its previous call, so a test calls it once to drop
// earlier lines and again after acting.
class TestOptionButton : public QObject
{
    Q_OBJECT

private slots:
    // Click of an option: by mouse, arrow keys within the group, access key, and code.
    void optionClicks_data()
    {
        // Steps are separated by commas, each a word with an optional argument after a space: "off
        // 1,mouse 0,down" disables option 1, clicks option 0, then presses Down.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("chosen");
        QTest::newRow("mouse") << "mouse 1" << QStringList{"opt_cor.Click 1"} << 1;
        // The user's click raises Click even when Value does not change; setting Value from code
        // does not, as the "code 2,code 2" row shows.
        QTest::newRow("mouse on the chosen one again")
            << "mouse 1,mouse 1" << QStringList{"opt_cor.Click 1", "opt_cor.Click 1"} << 1;
        QTest::newRow("down arrow") << "mouse 0,down" << QStringList{"opt_cor.Click 0", "opt_cor.Click 1"} << 1;
        QTest::newRow("up arrow wraps") << "mouse 0,up" << QStringList{"opt_cor.Click 0", "opt_cor.Click 2"} << 2;
        QTest::newRow("down arrow passes over a disabled option")
            << "off 1,mouse 0,down" << QStringList{"opt_cor.Click 0", "opt_cor.Click 2"} << 2;
        QTest::newRow("access key") << "alt V" << QStringList{"opt_cor.Click 1"} << 1;
        QTest::newRow("code sets true") << "code 2" << QStringList{"opt_cor.Click 2"} << 2;
        QTest::newRow("code sets the chosen one again") << "code 2,code 2" << QStringList{"opt_cor.Click 2"} << 2;
        // Clicking 0 has cleared option 1, so setting it from code is a real change and raises
        // Click again.
        QTest::newRow("code chooses again one the user chose before")
            << "mouse 1,mouse 0,code 1" << QStringList{"opt_cor.Click 1", "opt_cor.Click 0", "opt_cor.Click 1"} << 1;
    }
    void optionClicks()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, expected);
        QFETCH(int, chosen);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        taken(f);
        // A word that matches no branch ends in the last one and sets Value from code, so a new
        // kind of step needs its own branch before it.
        for (const QString& step : how.split(u',')) {
            const QString arg = step.section(u' ', 1);
            if (step.startsWith(u"off"))
                f.opt_cor(arg.toShort()).setEnabled(false);
            else if (step.startsWith(u"mouse"))
                h.click(f.opt_cor(arg.toShort()));
            else if (step == u"down")
                h.key(Qt::Key_Down);
            else if (step == u"up")
                h.key(Qt::Key_Up);
            else if (step.startsWith(u"alt"))
                h.accessKey(arg.at(0));
            else
                f.opt_cor(arg.toShort()).setValue(true);
        }
        // The prefix keeps the lines of opt_sim and opt_nao too, so a stray event in the other
        // group fails the comparison.
        QStringList clicks;
        for (const QString& line : taken(f))
            if (line.startsWith(u"opt_"))
                clicks << line;
        QCOMPARE(clicks, expected);
        // With chosen 2 this expects false, false, true: exactly one option of the group is set.
        for (short i = 0; i <= 2; ++i)
            QCOMPARE(f.opt_cor(i).Value(), i == chosen);
        // The other container's group is untouched.
        QVERIFY(!f.opt_sim.Value() && !f.opt_nao.Value());
    }

    void optionsExcludeOnlyWithinTheirContainer()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        h.click(f.opt_cor(0));
        h.click(f.opt_sim);
        QVERIFY(f.opt_cor(0).Value() && f.opt_sim.Value());
        h.click(f.opt_nao);
        QVERIFY(f.opt_cor(0).Value());
        QVERIFY(!f.opt_sim.Value());
        QVERIFY(f.opt_nao.Value());
        // Code may clear the chosen one, leaving none.
        f.opt_nao.setValue(false);
        QVERIFY(!f.opt_sim.Value() && !f.opt_nao.Value());
    }

    // Option buttons are radio buttons to assistive technology, with their state; pressing one
    // through it is the user's choice.
    void optionButtonsAreRadioButtons()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        QAccessibleInterface* azul = QAccessible::queryAccessibleInterface(f.opt_cor(0).widget());
        QAccessibleInterface* verde = QAccessible::queryAccessibleInterface(f.opt_cor(1).widget());
        QCOMPARE(azul->role(), QAccessible::RadioButton);
        QCOMPARE(azul->text(QAccessible::Name), u"Azul"_qs);
        QVERIFY(azul->state().checkable);
        QVERIFY(!azul->state().checked);
        h.click(f.opt_cor(0));
        QVERIFY(azul->state().checked);
        // Drops the Click that the mouse caused, leaving only what the accessible press logs.
        taken(f);
        QAccessibleActionInterface* action = verde->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        h.processEvents();
        // The whole log is compared, unfiltered: the press raises Click and no other logged event.
        QCOMPARE(taken(f), QStringList{u"opt_cor.Click 1"_qs});
        QVERIFY(verde->state().checked);
        QVERIFY(!azul->state().checked);
        // Its other actions are the toolkit's: taking the focus, for one.
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        // The press chose option 1 but left the focus on option 0, so the focus action below has
        // something to change.
        QCOMPARE(h.focusWidget(), f.opt_cor(0).widget());
        action->doAction(QAccessibleActionInterface::setFocusAction());
        h.processEvents();
        QCOMPARE(h.focusWidget(), f.opt_cor(1).widget());
        QCOMPARE(QAccessible::queryAccessibleInterface(f.chk_lembrar.widget())->role(), QAccessible::CheckBox);
    }

    // The whole option takes the click, right of its caption too.
    void aClickRightOfTheCaptionChooses()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        QWidget* w = f.opt_cor(1).widget();
        // Makes sure that the point clicked, 4 pixels from the right edge, lies beyond the caption
        // with 30 pixels to spare; a narrower option would make the test prove nothing.
        QVERIFY(QFontMetrics(w->font()).horizontalAdvance(u"Verde"_qs) + 30 < w->width() - 4);
        taken(f);
        h.click(w, QPoint(w->width() - 4, w->height() / 2));
        QVERIFY(f.opt_cor(1).Value());
        QCOMPARE(taken(f).filter(QRegularExpression(u"^opt_"_qs)), QStringList{u"opt_cor.Click 1"_qs});
    }
};

RT_TEST_MAIN(TestOptionButton)
#include "test_option_button.moc"
