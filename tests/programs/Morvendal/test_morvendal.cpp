#include "forms/units.h"
#include "morvendal_fixture.h"

#include <QApplication>

#include <QAccessible>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <set>

using namespace morvendal;

class TestMorvendal : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheParentHoldingOneChild()
    {
        Folder folder(true);
        Harness h(programProject());
        QVERIFY(h.isLoaded<FrmPai>());
        FrmPai& pai = h.form<FrmPai>();
        QVERIFY(pai.Visible());
        QCOMPARE(pai.Caption(), QStringLiteral("Formulário Pai"));
        QCOMPARE(childWindows(pai).size(), std::size_t(1));
        // The empty workspace in the system's colour for it.
        const QImage workspace = pai.area()->viewport()->grab().toImage();
        QCOMPARE(workspace.pixelColor(workspace.width() - 5, workspace.height() - 5), rt::colourFromValue(0x8000000C));
        FrmFilho& first = h.form<FrmFilho>();
        QCOMPARE(childWindows(pai).front(), &first);
        QVERIFY(first.Visible());
        QCOMPARE(first.Caption(), filho);
        // Inside the parent's client area, not a window of its own.
        QVERIFY(!first.window()->isWindow());
        QVERIFY(pai.area()->isAncestorOf(first.window()));
        QCOMPARE(windowList(h, pai), QStringList{"✓ " + filho});
        QCOMPARE(h.focusControl(), &first.cmd_abrirfigura);
        // The child's client area is its described size.
        QCOMPARE(first.window()->client()->size(), QSize(258, 171));
        // Its title bar draws the suite icon as the toolkit draws it, scaled cleanly.
        const auto drawn = [](const QIcon& icon) {
            QImage out(20, 20, QImage::Format_RGB32);
            out.fill(Qt::black);
            QPainter p(&out);
            icon.paint(&p, QRect(0, 0, 20, 20));
            return out;
        };
        QMdiSubWindow* frame = pai.area()->subWindowList().front();
        QCOMPARE(drawn(frame->windowIcon()), drawn(rt::Application::programIcon()));
    }

    // A size the code gives the parent window is its client area's, and the user can still grow
    // it: the workspace follows.
    void theParentTakesASizeFromCodeAndStaysSizable()
    {
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        pai.Move(pai.Left(), pai.Top(), 7200, 5400);
        h.processEvents();
        const QSize given(rt::twipsToPixels(7200), rt::twipsToPixels(5400));
        QCOMPARE(pai.window()->client()->size(), given);
        pai.window()->resize(pai.window()->size() + QSize(60, 40));
        h.processEvents();
        QCOMPARE(pai.window()->client()->size(), given + QSize(60, 40));
        QCOMPARE(pai.area()->size(), pai.window()->client()->size());
    }

    void newWindowsAreSeparateInstancesAndTheNewestIsActive()
    {
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        openNew(h, pai, 3);
        const auto all = childWindows(pai);
        QCOMPARE(all.size(), std::size_t(4));
        QCOMPARE(std::set<FrmFilho*>(all.begin(), all.end()).size(), std::size_t(4));
        QCOMPARE(pai.ActiveForm(), all.back());
        QCOMPARE(windowList(h, pai), (QStringList{filho, filho, filho, "✓ " + filho}));
        // Each new one opens a step down and right from the one before.
        for (std::size_t i = 1; i < all.size(); ++i) {
            QVERIFY(frameGeometry(pai, *all[i]).left() > frameGeometry(pai, *all[i - 1]).left());
            QVERIFY(frameGeometry(pai, *all[i]).top() > frameGeometry(pai, *all[i - 1]).top());
        }
    }

    // A new child that would leave the client area opens back at its top corner: where a step
    // down would leave it, and at once where not even one child fits.
    void aNewChildThatWouldLeaveTheAreaStartsAtTheCorner()
    {
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        const QRect first = frameGeometry(pai, *childWindows(pai).front());
        QCOMPARE(first.topLeft(), QPoint(0, 0));
        openNew(h, pai, 1);
        const int step = frameGeometry(pai, *childWindows(pai).back()).top();
        QVERIFY(step > 0);
        // Room for the first child and two steps more, not three.
        pai.Move(pai.Left(), pai.Top(), rt::pixelsToTwips(first.width() + 2 * step + step / 2),
                 rt::pixelsToTwips(first.height() + 2 * step + step / 2));
        h.processEvents();
        openNew(h, pai, 2);
        auto all = childWindows(pai);
        QCOMPARE(frameGeometry(pai, *all[2]).topLeft(), QPoint(2 * step, 2 * step));
        QCOMPARE(frameGeometry(pai, *all[3]).topLeft(), QPoint(0, 0));
        // Smaller than a child: each new one at the corner.
        pai.Move(pai.Left(), pai.Top(), rt::pixelsToTwips(first.width() / 2), rt::pixelsToTwips(first.height() / 2));
        h.processEvents();
        openNew(h, pai, 2);
        all = childWindows(pai);
        QCOMPARE(frameGeometry(pai, *all[4]).topLeft(), QPoint(0, 0));
        QCOMPARE(frameGeometry(pai, *all[5]).topLeft(), QPoint(0, 0));
    }

    void theWindowListActivatesTheChosenChild()
    {
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        openNew(h, pai, 3);
        const auto all = childWindows(pai);
        chooseFromWindowList(h, pai, 1);
        QCOMPARE(pai.ActiveForm(), all[1]);
        QCOMPARE(windowList(h, pai), (QStringList{filho, "✓ " + filho, filho, filho}));
        // A caption changed by code shows in the list at once.
        all[2]->setCaption(u"Outro"_qs);
        QCOMPARE(windowList(h, pai), (QStringList{filho, "✓ " + filho, u"Outro"_qs, filho}));
    }

    // A child loaded by code and not shown stays out of sight and out of the list until shown.
    void aChildLoadedButNotShownStaysHidden()
    {
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        FrmFilho& loaded = rt::Application::newInstance<FrmFilho>();
        h.processEvents();
        QVERIFY(!pai.frameOf(loaded)->isVisible());
        QVERIFY(!loaded.Visible());
        QCOMPARE(windowList(h, pai).size(), 1);
        loaded.Show();
        h.processEvents();
        QVERIFY(pai.frameOf(loaded)->isVisible());
        QCOMPARE(windowList(h, pai).size(), 2);
    }

    // A child hidden by code and shown again comes back where it was, active, in the list.
    void aHiddenChildShowsAgainWhereItWas()
    {
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        openNew(h, pai, 1);
        FrmFilho& first = *childWindows(pai).front();
        const QRect where = frameGeometry(pai, first);
        first.Hide();
        h.processEvents();
        QCOMPARE(windowList(h, pai).size(), 1);
        first.Show();
        h.processEvents();
        QVERIFY(pai.frameOf(first)->isVisible());
        QCOMPARE(frameGeometry(pai, first), where);
        QCOMPARE(pai.ActiveForm(), &first);
        QCOMPARE(windowList(h, pai).size(), 2);
    }

    void theArrangementsTileAndCascadeTheChildren_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("maximised");
        // The children chosen from the window list in turn, the last one active.
        QTest::addColumn<QList<int>>("chosen");
        const QList<int> middle{2, 0, 1};
        for (bool maximised : {false, true}) {
            const char* how = maximised ? " with the active one maximised" : "";
            QTest::addRow("horizontal%s", how) << "Lado a Lado na Horizontal" << maximised << middle;
            QTest::addRow("vertical%s", how) << "Lado a Lado na Vertical" << maximised << middle;
            QTest::addRow("cascade%s", how) << "Em Cascata" << maximised << middle;
        }
        // The first one opened still lowest, the others out of order above it.
        QTest::addRow("cascade, the last active") << "Em Cascata" << false << QList<int>{2, 1, 3};
    }

    void theArrangementsTileAndCascadeTheChildren()
    {
        QFETCH(QString, item);
        QFETCH(bool, maximised);
        QFETCH(QList<int>, chosen);
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        openNew(h, pai, 3);
        // Chosen by the user after others, so that the windows no longer stand in the order they
        // were opened.
        for (int i : chosen)
            chooseFromWindowList(h, pai, i);
        FrmFilho* active = childWindows(pai)[static_cast<std::size_t>(chosen.back())];
        if (maximised) {
            // As the user does it: a double click on its title bar.
            QWidget* frame = pai.frameOf(*active);
            const QPoint title(frame->width() / 2, frame->style()->pixelMetric(QStyle::PM_TitleBarHeight) / 2);
            h.moveMouse(frame, frame->rect().center());
            h.moveMouse(frame, title);
            h.doubleClick(frame, title);
            QVERIFY(pai.frameOf(*active)->isMaximized());
        }
        h.chooseMenu(pai, {"&Janela", item});
        const auto all = childWindows(pai);
        const QRect area = clientArea(pai);
        std::vector<QRect> r;
        for (FrmFilho* c : all)
            r.push_back(frameGeometry(pai, *c));
        if (item == "Lado a Lado na Horizontal") {
            // One above the other, each as wide as the client area, together filling it.
            int top = 0;
            for (const QRect& g : r) {
                QCOMPARE(g.left(), 0);
                QCOMPARE(g.width(), area.width());
                QCOMPARE(g.top(), top);
                QVERIFY(qAbs(g.height() - area.height() / 4) <= 1);
                top = g.bottom() + 1;
            }
            QCOMPARE(top, area.height());
        } else if (item == "Lado a Lado na Vertical") {
            int left = 0;
            for (const QRect& g : r) {
                QCOMPARE(g.top(), 0);
                QCOMPARE(g.height(), area.height());
                QCOMPARE(g.left(), left);
                QVERIFY(qAbs(g.width() - area.width() / 4) <= 1);
                left = g.right() + 1;
            }
            QCOMPARE(left, area.width());
        } else {
            // Each offset down and right from the one before, all of one size; the active in front.
            std::vector<QRect> byOffset = r;
            std::sort(byOffset.begin(), byOffset.end(), [](QRect a, QRect b) { return a.top() < b.top(); });
            QCOMPARE(byOffset.front().topLeft(), QPoint(0, 0));
            for (std::size_t i = 1; i < byOffset.size(); ++i) {
                QVERIFY(byOffset[i].left() > byOffset[i - 1].left());
                QCOMPARE(byOffset[i].left() - byOffset[i - 1].left(), byOffset[i].top() - byOffset[i - 1].top());
                QCOMPARE(byOffset[i].size(), byOffset[0].size());
                QVERIFY(area.contains(byOffset[i]));
            }
            QCOMPARE(frameGeometry(pai, *active), byOffset.back());
            // Stacked as offset: each in front of the one above it, so that every title shows.
            std::vector<int> tops;
            for (QMdiSubWindow* frame : pai.area()->subWindowList(QMdiArea::StackingOrder))
                tops.push_back(frame->geometry().top());
            QVERIFY(std::is_sorted(tops.begin(), tops.end()));
        }
        QCOMPARE(pai.ActiveForm(), active);
    }

    void theArrangementsWithNoChildChangeNothing()
    {
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        h.closeWindow(h.form<FrmFilho>());
        QVERIFY(childWindows(pai).empty());
        const QSize before = pai.window()->size();
        for (const QString item : {"Em Cascata", "Lado a Lado na Horizontal", "Lado a Lado na Vertical"})
            h.chooseMenu(pai, {"&Janela", item});
        QVERIFY(pai.Visible());
        QCOMPARE(pai.window()->size(), before);
        QCOMPARE(windowList(h, pai), QStringList{});
        QCOMPARE(pai.ActiveForm(), nullptr);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void closingAChildRemovesItsEntryAndTheRestStays()
    {
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        openNew(h, pai, 2);
        FrmFilho& first = h.form<FrmFilho>();
        // Closed from its frame, as its close box does.
        pai.frameOf(first)->close();
        h.processEvents();
        QCOMPARE(childWindows(pai).size(), std::size_t(2));
        // Its frame goes with it, not only out of sight.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(pai.area()->subWindowList().size(), 2);
        QCOMPARE(windowList(h, pai).size(), 2);
        QVERIFY(pai.Visible());
        QVERIFY(!h.ended());
        // New windows still open after the startup child has gone.
        openNew(h, pai, 1);
        QCOMPARE(childWindows(pai).size(), std::size_t(3));
        QCOMPARE(windowList(h, pai), (QStringList{filho, filho, "✓ " + filho}));
    }

    void closingTheParentClosesEveryChildAndEnds()
    {
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        openNew(h, pai, 2);
        h.closeWindow(pai);
        QVERIFY(h.ended());
    }

    void abrirFiguraShowsThePictureInThatChildOnly()
    {
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        openNew(h, pai, 1);
        const auto all = childWindows(pai);
        h.click(all[0]->cmd_abrirfigura);
        QVERIFY(!all[0]->pic_figura.picture().isNull());
        QVERIFY(all[1]->pic_figura.picture().isNull());
        // The box keeps its size and shows the picture from its top-left corner, cut off.
        QAccessibleInterface* graphic = QAccessible::queryAccessibleInterface(all[0]->pic_figura.widget());
        QCOMPARE(graphic->role(), QAccessible::Graphic);
        QCOMPARE(all[0]->pic_figura.Width(), 1455);
        QCOMPARE(all[0]->pic_figura.Height(), 975);
        const QImage shown = all[0]->pic_figura.widget()->grab().toImage();
        QCOMPARE(shown.size(), QSize(97, 65));
        QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(90, 55), QColor(Qt::red)); // the blue half lies beyond the box
        h.click(all[0]->cmd_abrirfigura);
        QVERIFY(!all[0]->pic_figura.picture().isNull());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void withoutThePictureTheErrorBoxAndEveryWindowStays()
    {
        Folder folder(false);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        openNew(h, pai, 1);
        h.answerNextBox("OK");
        h.click(childWindows(pai)[1]->cmd_abrirfigura);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QVERIFY(h.boxes().front().prompt.contains("53"));
        QVERIFY(h.boxes().front().prompt.contains("Arquivo não encontrado"));
        QCOMPARE(h.boxes().front().title, QStringLiteral("Morvendal"));
        QCOMPARE(h.boxes().front().icon, 16);
        QVERIFY(!h.ended());
        QVERIFY(pai.Visible());
        QCOMPARE(childWindows(pai).size(), std::size_t(2));
        QVERIFY(childWindows(pai)[1]->pic_figura.picture().isNull());
    }

    // A minimised child chosen in the window list comes back to its size and is active.
    void theWindowListRestoresAMinimisedChild()
    {
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        openNew(h, pai, 1);
        FrmFilho* first = childWindows(pai).front();
        QMdiSubWindow* frame = pai.frameOf(*first);
        chooseFromWindowList(h, pai, 0);
        const QSize before = frame->size();
        // Its title bar's button, as the user presses it: the pointer over it first.
        const QPoint minimise = titleBarButton(frame, QStyle::SC_TitleBarMinButton);
        h.moveMouse(frame, minimise);
        h.click(frame, minimise);
        QVERIFY(frame->isMinimized());
        chooseFromWindowList(h, pai, 1);
        chooseFromWindowList(h, pai, 0);
        QVERIFY(!frame->isMinimized());
        QCOMPARE(frame->size(), before);
        QCOMPARE(pai.ActiveForm(), first);
        QVERIFY(first->window()->isVisible());
        QCOMPARE(windowList(h, pai), (QStringList{"✓ " + filho, filho}));
    }

    void theMenusOpenWithTheirAccessKeys()
    {
        Folder folder(true);
        Harness h(programProject());
        FrmPai& pai = h.form<FrmPai>();
        h.accessKey('j');
        QVERIFY(pai.mnu_janela.subMenu()->isVisible());
        pai.mnu_janela.subMenu()->close();
        h.processEvents();
        h.accessKey('a');
        QVERIFY(pai.mnu_arquivo.subMenu()->isVisible());
        // The menu's only item is chosen with Enter (the open menu takes the keys).
        QCOMPARE(QApplication::activePopupWidget(), pai.mnu_arquivo.subMenu());
        QTest::keyClick(pai.mnu_arquivo.subMenu(), Qt::Key_Return);
        h.processEvents();
        QCOMPARE(childWindows(pai).size(), std::size_t(2));
        QVERIFY(!pai.mnu_arquivo.subMenu()->isVisible());
    }
};

RT_TEST_MAIN(TestMorvendal)
#include "test_morvendal.moc"
