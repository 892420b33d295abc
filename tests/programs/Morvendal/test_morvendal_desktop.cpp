// The keys of a window with child windows, on a desktop: there the toolkit binds Ctrl+F4 to
// nothing of its own, so the runtime must answer it.
#include "morvendal_fixture.h"

#include <QApplication>

using namespace morvendal;

class TestMorvendalDesktop : public QObject
{
    Q_OBJECT

private slots:
    // The keys of a window with child windows, pressed wherever the focus is in the active child
    // (its button, as at start, or its frame after a click on its title bar): Ctrl+F4 closes it as its close box
    // does, its Unload running; Ctrl+F6 and Ctrl+Tab go to the next child in the window list's
    // order, Shift with them to the one before, round the list.
    void theWindowKeysCloseAndCycleTheChildren_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("clickedFirst");
        QTest::addColumn<int>("activeAfter"); // -1: the active child has gone
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        for (bool clicked : {false, true}) {
            const char* how = clicked ? ", the child clicked" : "";
            QTest::addRow("Ctrl+F4%s", how) << int(Qt::Key_F4) << ctrl << clicked << -1;
            QTest::addRow("Ctrl+F6%s", how) << int(Qt::Key_F6) << ctrl << clicked << 2;
            QTest::addRow("Ctrl+Tab%s", how) << int(Qt::Key_Tab) << ctrl << clicked << 2;
            QTest::addRow("Ctrl+Shift+F6%s", how) << int(Qt::Key_F6) << (ctrl | shift) << clicked << 0;
            QTest::addRow("Ctrl+Shift+Tab%s", how) << int(Qt::Key_Backtab) << (ctrl | shift) << clicked << 0;
        }
    }

    void theWindowKeysCloseAndCycleTheChildren()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, clickedFirst);
        QFETCH(int, activeAfter);
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        openNew(h, pai, 2);
        chooseFromWindowList(h, pai, 1);
        const auto all = childWindows(pai);
        FrmFilho* active = all[1];
        if (clickedFirst) {
            // On its title bar, as a user brings a child forward.
            QMdiSubWindow* frame = pai.frameOf(*active);
            const QPoint title = titleBarButton(frame, QStyle::SC_TitleBarLabel);
            h.moveMouse(frame, title);
            h.click(frame, title);
        }
        QCOMPARE(pai.ActiveForm(), active);
        int unloads = 0;
        active->bind(u"Unload"_qs, [&](rt::EventArgs&) { ++unloads; });
        h.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (activeAfter < 0) {
            QCOMPARE(unloads, 1);
            QCOMPARE(childWindows(pai), (std::vector<FrmFilho*>{all[0], all[2]}));
            QCOMPARE(windowList(h, pai).size(), 2);
            QVERIFY(pai.ActiveForm() != nullptr);
            QVERIFY(pai.Visible());
            QVERIFY(!h.ended());
        } else {
            QCOMPARE(unloads, 0);
            QCOMPARE(pai.ActiveForm(), all[std::size_t(activeAfter)]);
            // Round the list: the same key again and again comes back to where it began.
            h.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            h.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(pai.ActiveForm(), active);
        }
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // Ctrl+F4 on the last child leaves the parent open and empty; again, it does nothing.
    void ctrlF4OnTheLastChildLeavesTheParent()
    {
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        h.key(Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(childWindows(pai).empty());
        QVERIFY(pai.Visible());
        QVERIFY(!h.ended());
        h.key(Qt::Key_F4, Qt::ControlModifier);
        h.key(Qt::Key_F6, Qt::ControlModifier);
        QVERIFY(pai.Visible());
        QVERIFY(!h.ended());
        openNew(h, pai, 1);
        QCOMPARE(childWindows(pai).size(), std::size_t(1));
    }
};

// On the X server the environment names, with the runtime's look and in testing mode.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::Application::setUpLook();
    rt::Application::setTesting(true);
    TestMorvendalDesktop test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_morvendal_desktop.moc"
