/*
 * Tests the clock form and its about window under a simulated clock. Most tests start a Harness at
 * a fixed time, choose menu entries, move time on with advance and read the caption of the time
 * label. They cover the normal and elapsed modes, the menu states that go with them, and which
 * windows keep the program running. The regional setting is shared by the whole process and
 * decides how times are written, so init puts it back before each test.
 */
#include "frm_relogio.h"
#include "frm_sobre.h"
#include "testing/harness.h"
#include "values/regional_settings.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// A fixed start makes every expected caption a plain sum: 42 seconds later the clock must read
// 10:00:42.
const QDateTime tenAM(QDate(2006, 11, 30), QTime(10, 0, 0));

QString clockText(Harness& h) { return h.form<FrmRelogio>().lbl_time.Caption(); }

// Selects the elapsed mode without moving the simulated clock. The label therefore still shows the
// old caption until the next advance.
void chooseElapsed(Harness& h) { h.chooseMenu(h.form<FrmRelogio>(), {"&Arquivo", "Tempo &Crescente"}); }
} // namespace

class TestRelogio : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. It undoes the en_US setting
    // left behind by twelveHourSettingsShowElapsedAsATimeOfDay.
    void init() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }

    void showsTheTimeAtOnceAndEverySecond()
    {
        Harness h(programProject(), tenAM);
        FrmRelogio& f = h.form<FrmRelogio>();
        QCOMPARE(f.Caption(), QStringLiteral("Relógio"));
        QCOMPARE(clockText(h), QStringLiteral("10:00:00"));
        // One millisecond short of a full second must change nothing; the single millisecond after
        // it brings the tick.
        h.advance(999);
        QCOMPARE(clockText(h), QStringLiteral("10:00:00"));
        h.advance(1);
        QCOMPARE(clockText(h), QStringLiteral("10:00:01"));
        h.advance(60000);
        QCOMPARE(clockText(h), QStringLiteral("10:01:01"));
        // What a screen reader reads is what the user sees.
        QCOMPARE(rt::testing::accessibleName(f.lbl_time.widget()), QStringLiteral("10:01:01"));
    }

    void theLabelStaysCentredAsItGrows()
    {
        Harness h(programProject(), tenAM);
        FrmRelogio& f = h.form<FrmRelogio>();
        QVERIFY(f.lbl_time.Width() > 240);
        // The middle of the label is its left edge plus half its width: Left 1540 and Width 1000
        // would give 2040 exactly. Up to 15 units either way are accepted.
        QVERIFY(qAbs(f.lbl_time.Left() + f.lbl_time.Width() / 2 - 2040) <= 15);
        QVERIFY(f.lbl_time.Left() >= 0);
        QVERIFY(f.lbl_time.Left() + f.lbl_time.Width() <= 4095);
    }

    void menuStatesFollowTheMode_data()
    {
        // The choices are made in order from the File menu, and an empty list checks the state
        // right after the start. Choosing the mode that is already on must not switch it off.
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<bool>("normal");
        QTest::addColumn<bool>("elapsed");
        QTest::addColumn<bool>("resetEnabled");
        QTest::newRow("at start") << QStringList{} << true << false << false;
        QTest::newRow("elapsed") << QStringList{"Tempo &Crescente"} << false << true << true;
        QTest::newRow("elapsed twice") << QStringList{"Tempo &Crescente", "Tempo &Crescente"} << false << true << true;
        QTest::newRow("back to normal") << QStringList{"Tempo &Crescente", "Tempo &Normal"} << true << false << false;
        QTest::newRow("normal again") << QStringList{"Tempo &Normal"} << true << false << false;
    }

    void menuStatesFollowTheMode()
    {
        QFETCH(QStringList, choices);
        QFETCH(bool, normal);
        QFETCH(bool, elapsed);
        QFETCH(bool, resetEnabled);
        Harness h(programProject(), tenAM);
        FrmRelogio& f = h.form<FrmRelogio>();
        for (const QString& c : choices)
            h.chooseMenu(f, {"&Arquivo", c});
        QCOMPARE(f.mnu_temponormal.Checked(), normal);
        QCOMPARE(f.mnu_tempocres.Checked(), elapsed);
        QCOMPARE(f.mnu_zerartempo.Enabled(), resetEnabled);
        // The check marks are what the menu shows.
        QCOMPARE(f.mnu_temponormal.action()->isChecked(), normal);
        QCOMPARE(f.mnu_tempocres.action()->isChecked(), elapsed);
        // An unchecked item shows no empty box beside it.
        QCOMPARE(f.mnu_temponormal.action()->isCheckable(), normal);
        QCOMPARE(f.mnu_tempocres.action()->isCheckable(), elapsed);
        QVERIFY(f.mnu_traçado.action()->isSeparator());
        QVERIFY(f.mnu_traçado.action()->text().isEmpty());
    }

    // A screen reader finds the menu items with their check marks and enabled states.
    void theMenuIsAccessible()
    {
        Harness h(programProject(), tenAM);
        FrmRelogio& f = h.form<FrmRelogio>();
        h.chooseMenu(f, {"&Arquivo", "Tempo &Crescente"});
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(f.mnu_arquivo.subMenu());
        QVERIFY(menu);
        // Keyed by the accessible name, in which the ampersand of "Tempo &Crescente" does not
        // appear.
        QMap<QString, QAccessible::State> items;
        for (int i = 0; i < menu->childCount(); ++i)
            items.insert(menu->child(i)->text(QAccessible::Name), menu->child(i)->state());
        QVERIFY(items.contains("Tempo Crescente"));
        QVERIFY(items["Tempo Crescente"].checked);
        QVERIFY(!items["Tempo Normal"].checked);
        QVERIFY(!items["Zerar Tempo"].disabled);
        h.chooseMenu(f, {"&Arquivo", "Tempo &Normal"});
        // The interface is asked for again after the mode has changed, and the item is found by
        // its name, so its position in the menu does not matter.
        QAccessibleInterface* again = QAccessible::queryAccessibleInterface(f.mnu_arquivo.subMenu());
        for (int i = 0; i < again->childCount(); ++i)
            if (again->child(i)->text(QAccessible::Name) == QLatin1String("Zerar Tempo"))
                QVERIFY(again->child(i)->state().disabled);
    }

    void elapsedCountsFromTheStartNotFromTheSwitch()
    {
        Harness h(programProject(), tenAM);
        h.advance(42000);
        chooseElapsed(h);
        QCOMPARE(clockText(h), QStringLiteral("10:00:42")); // changes at the next tick only
        // 43 seconds have passed since the start but only one since the switch, so 00:00:43 shows
        // which moment the count runs from.
        h.advance(1000);
        QCOMPARE(clockText(h), QStringLiteral("00:00:43"));
        h.chooseMenu(h.form<FrmRelogio>(), {"&Arquivo", "Tempo &Normal"});
        h.advance(1000);
        QCOMPARE(clockText(h), QStringLiteral("10:00:44"));
        // A spell in normal mode does not restart the count, which goes on to 45.
        chooseElapsed(h);
        h.advance(1000);
        QCOMPARE(clockText(h), QStringLiteral("00:00:45"));
    }

    void resetStartsTheCountAgain()
    {
        Harness h(programProject(), tenAM);
        chooseElapsed(h);
        h.advance(65000);
        QCOMPARE(clockText(h), QStringLiteral("00:01:05"));
        // The reset moves the starting point to the present, so one second later the count is 1
        // and not 66. The mode itself stays on elapsed.
        h.chooseMenu(h.form<FrmRelogio>(), {"&Arquivo", "Zerar Tempo"});
        h.advance(1000);
        QCOMPARE(clockText(h), QStringLiteral("00:00:01"));
        QVERIFY(h.form<FrmRelogio>().mnu_tempocres.Checked());
    }

    void elapsedRunsOnAcrossMidnight()
    {
        Harness h(programProject(), QDateTime(QDate(2006, 11, 30), QTime(23, 50, 0)));
        chooseElapsed(h);
        // Twenty minutes after 23:50 it is 00:10 on the next day. Subtracting the times of day
        // alone would go below zero, so the date has to take part in the count.
        h.advance(20 * 60 * 1000);
        QCOMPARE(clockText(h), QStringLiteral("00:20:00"));
    }

    void twelveHourSettingsShowElapsedAsATimeOfDay()
    {
        // Replaces the setting made by init, and does so before the Harness starts, because the
        // very first caption is already checked in the twelve-hour form.
        rt::RegionalSettings::set(QStringLiteral("en_US"));
        Harness h(programProject(), tenAM);
        QCOMPARE(clockText(h), QStringLiteral("10:00:00 AM"));
        chooseElapsed(h);
        h.advance(5000);
        // Five elapsed seconds are written like five seconds past midnight, which the twelve-hour
        // form shows as 12 and not as 00.
        QCOMPARE(clockText(h), QStringLiteral("12:00:05 AM"));
    }

    void aboutWindowShowsTitleAndVersion()
    {
        Harness h(programProject(), tenAM);
        // The about window is loaded by the menu choice, not at the start of the program.
        QVERIFY(!h.isLoaded<FrmSobre>());
        h.chooseMenu(h.form<FrmRelogio>(), {"&Sobre"});
        QVERIFY(h.isLoaded<FrmSobre>());
        FrmSobre& s = h.form<FrmSobre>();
        QVERIFY(s.Visible());
        QCOMPARE(s.Caption(), QStringLiteral("Sobre"));
        QCOMPARE(s.lbl_title.Caption(), QStringLiteral("Relógio"));
        QCOMPARE(s.lbl_versão.Caption(), QStringLiteral("Version 1.0.0"));
        QVERIFY(!s.img_appico.picture().isNull());
        // The icon the program carries, in each of its sizes, for the window and the taskbar.
        QCOMPARE(QApplication::windowIcon().availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
        QVERIFY(s.lbl_considerações.Caption().endsWith(QStringLiteral("!!!")));
        // The clock keeps ticking while the about window is open.
        h.advance(1000);
        QCOMPARE(clockText(h), QStringLiteral("10:00:01"));
    }

    void okHidesTheAboutWindowWhichKeepsItsTexts()
    {
        Harness h(programProject(), tenAM);
        h.chooseMenu(h.form<FrmRelogio>(), {"&Sobre"});
        FrmSobre& s = h.form<FrmSobre>();
        // OK only hides the window. It stays loaded, so the reference s can still be used
        // afterwards.
        h.click(s.cmd_ok);
        QVERIFY(!s.Visible());
        QVERIFY(h.isLoaded<FrmSobre>());
        // A mark that a new Load would overwrite.
        s.lbl_title.setCaption(QStringLiteral("marca"));
        h.chooseMenu(h.form<FrmRelogio>(), {"&Sobre"});
        QVERIFY(s.Visible());
        QCOMPARE(s.lbl_title.Caption(), QStringLiteral("marca"));
    }

    void closingTheAboutWindowUnloadsIt()
    {
        Harness h(programProject(), tenAM);
        h.chooseMenu(h.form<FrmRelogio>(), {"&Sobre"});
        // Here the mark must be lost: closing unloads the window, and the next menu choice loads
        // it anew with its original title.
        h.form<FrmSobre>().lbl_title.setCaption(QStringLiteral("marca"));
        h.closeWindow(h.form<FrmSobre>());
        QVERIFY(!h.isLoaded<FrmSobre>());
        QVERIFY(!h.ended());
        h.chooseMenu(h.form<FrmRelogio>(), {"&Sobre"});
        // The form is fetched again, since a reference taken before the unloading would belong to
        // the old window.
        QCOMPARE(h.form<FrmSobre>().lbl_title.Caption(), QStringLiteral("Relógio"));
    }

    void sairEndsTheProgram()
    {
        Harness h(programProject(), tenAM);
        h.chooseMenu(h.form<FrmRelogio>(), {"&Sobre"});
        // The about window is still open at this point, so this entry must end the program
        // whatever else is showing, unlike closing the clock window.
        h.chooseMenu(h.form<FrmRelogio>(), {"&Arquivo", "&Sair"});
        QVERIFY(h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void closingTheClock_data()
    {
        // The column "about" is the state of the about window when the clock is closed. A hidden
        // window is still loaded but does not keep the program running; a visible one does.
        QTest::addColumn<QString>("about");
        QTest::addColumn<bool>("ends");
        QTest::newRow("about not loaded") << "none" << true;
        QTest::newRow("about hidden") << "hidden" << true;
        QTest::newRow("about showing") << "showing" << false;
    }

    void closingTheClock()
    {
        QFETCH(QString, about);
        QFETCH(bool, ends);
        Harness h(programProject(), tenAM);
        if (about != QLatin1String("none"))
            h.chooseMenu(h.form<FrmRelogio>(), {"&Sobre"});
        // Hiding needs the window to be opened first, so this row passes through both conditions,
        // while "showing" stops after the first.
        if (about == QLatin1String("hidden"))
            h.click(h.form<FrmSobre>().cmd_ok);
        h.closeWindow(h.form<FrmRelogio>());
        QCOMPARE(h.ended(), ends);
        // With the about window still visible the program lives on, and closing that last window
        // ends it.
        if (!ends) {
            QVERIFY(h.form<FrmSobre>().Visible());
            h.closeWindow(h.form<FrmSobre>());
            QVERIFY(h.ended());
        }
    }
};

// As the class is defined in this source file, the moc output is included below it to supply the
// meta-object with the test slots.
RT_TEST_MAIN(TestRelogio)
#include "test_relogio.moc"
