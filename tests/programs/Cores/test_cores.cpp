#include "frm_cores.h"
#include "testing/harness.h"

#include <QImage>
#include <QRadioButton>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// The colour the user sees in the middle of the swatch.
QColor swatch(FrmCores& f)
{
    QWidget* w = f.lbl_cores.widget();
    const QImage image = w->parentWidget()->grab(w->geometry()).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

int chosenIndex(FrmCores& f)
{
    int chosen = -1;
    for (short i = 0; i < 6; ++i)
        if (f.opt_cor(i).Value()) {
            if (chosen != -1)
                return -2; // two at once
            chosen = i;
        }
    return chosen;
}
} // namespace

class TestCores : public QObject
{
    Q_OBJECT

private slots:
    void opensWithBrancoAndAWhiteSwatch()
    {
        Harness h(programProject());
        FrmCores& f = h.form<FrmCores>();
        QCOMPARE(f.Caption(), u"Cores"_qs);
        QCOMPARE(f.fra_cores.Caption(), u"Cores"_qs);
        QCOMPARE(chosenIndex(f), 0);
        QCOMPARE(h.focusControl(), &f.opt_cor(0));
        QCOMPARE(f.lbl_cores.BackColor(), 0x00FFFFFFu);
        QCOMPARE(swatch(f), QColor(Qt::white));
        // Top to bottom, as the window lists them.
        const QStringList captions{u"Branco"_qs, u"Preto"_qs, u"Azul"_qs, u"Verde"_qs, u"Amarelo"_qs, u"Vermelho"_qs};
        for (short i = 0; i < 6; ++i) {
            QCOMPARE(f.opt_cor(i).Caption(), captions.at(i));
            QCOMPARE(rt::testing::accessibleName(f.opt_cor(i).widget()), captions.at(i));
            if (i > 0)
                QVERIFY(f.opt_cor(i).widget()->y() > f.opt_cor(short(i - 1)).widget()->y());
            // Drawn above the frame, which only frames them.
            QVERIFY(f.opt_cor(i).container() != &f.fra_cores);
        }
    }

    void eachOptionPaintsItsColour_data()
    {
        QTest::addColumn<short>("index");
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("seen");
        QTest::newRow("Branco") << short(0) << 0x00FFFFFFu << QColor(255, 255, 255);
        QTest::newRow("Preto") << short(1) << 0x00000000u << QColor(0, 0, 0);
        QTest::newRow("Azul") << short(2) << 0x00FF0000u << QColor(0, 0, 255);
        QTest::newRow("Verde") << short(3) << 0x0000FF00u << QColor(0, 255, 0);
        QTest::newRow("Amarelo") << short(4) << 0x0000FFFFu << QColor(255, 255, 0);
        QTest::newRow("Vermelho") << short(5) << 0x000000FFu << QColor(255, 0, 0);
    }

    void eachOptionPaintsItsColour()
    {
        QFETCH(short, index);
        QFETCH(uint, value);
        QFETCH(QColor, seen);
        Harness h(programProject());
        FrmCores& f = h.form<FrmCores>();
        // From another colour first, so that white is a change too.
        h.click(f.opt_cor(index == 1 ? short(2) : short(1)));
        h.click(f.opt_cor(index));
        QCOMPARE(chosenIndex(f), int(index));
        QCOMPARE(f.lbl_cores.BackColor(), quint32(value));
        QCOMPARE(swatch(f), seen);
        QVERIFY(h.boxes().empty());
    }

    void redThenWhiteAgain()
    {
        Harness h(programProject());
        FrmCores& f = h.form<FrmCores>();
        h.click(f.opt_cor(5));
        QCOMPARE(swatch(f), QColor(255, 0, 0));
        h.click(f.opt_cor(0));
        QCOMPARE(swatch(f), QColor(Qt::white));
        // The chosen one again changes nothing.
        h.click(f.opt_cor(0));
        QCOMPARE(chosenIndex(f), 0);
        QCOMPARE(swatch(f), QColor(Qt::white));
    }

    // The options lie over the frame, each inside its rectangle (so that the window's clicks there
    // are theirs, not the frame's).
    void theOptionsLieOverTheFrame()
    {
        Harness h(programProject());
        FrmCores& f = h.form<FrmCores>();
        for (short i = 0; i < 6; ++i)
            QVERIFY(f.fra_cores.widget()->geometry().contains(f.opt_cor(i).widget()->geometry()));
    }

    // The arrow keys move within the group and choose as they go.
    void theArrowKeysChooseAndPaint()
    {
        Harness h(programProject());
        FrmCores& f = h.form<FrmCores>();
        h.key(Qt::Key_Down);
        QCOMPARE(chosenIndex(f), 1);
        QCOMPARE(swatch(f), QColor(0, 0, 0));
        h.key(Qt::Key_Down);
        QCOMPARE(chosenIndex(f), 2);
        QCOMPARE(swatch(f), QColor(0, 0, 255));
        h.key(Qt::Key_Up);
        h.key(Qt::Key_Up);
        QCOMPARE(chosenIndex(f), 0);
        QCOMPARE(swatch(f), QColor(Qt::white));
    }

    // A press on the swatch drags its outline; the release leaves everything as it was.
    void draggingTheSwatchChangesNothing()
    {
        Harness h(programProject());
        FrmCores& f = h.form<FrmCores>();
        h.click(f.opt_cor(3));
        QWidget* label = f.lbl_cores.widget();
        const QRect where = label->geometry();
        const QPoint middle = label->rect().center();
        QTest::mousePress(label, Qt::LeftButton, {}, middle);
        QWidget* outline = f.lbl_cores.dragOutline();
        QVERIFY(outline && outline->isVisible());
        QCOMPARE(outline->geometry(), where);
        QTest::mouseMove(label, middle + QPoint(40, 10));
        QCOMPARE(f.lbl_cores.dragOutline()->geometry(), where.translated(40, 10));
        QTest::mouseRelease(label, Qt::LeftButton, {}, middle + QPoint(40, 10));
        h.processEvents();
        QVERIFY(!f.lbl_cores.dragOutline());
        QCOMPARE(label->geometry(), where);
        QCOMPARE(f.lbl_cores.BackColor(), 0x0000FF00u);
        QCOMPARE(swatch(f), QColor(0, 255, 0));
        QCOMPARE(chosenIndex(f), 3);
        QVERIFY(h.boxes().empty());
        QVERIFY(!h.ended());
    }

    // A fixed dialog with no taskbar entry, as the form says.
    void theWindowIsAFixedDialog()
    {
        Harness h(programProject());
        FrmCores& f = h.form<FrmCores>();
        QCOMPARE(f.BorderStyle(), 3);
        QVERIFY(!f.ShowInTaskbar());
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        h.closeWindow(h.form<FrmCores>());
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestCores)
#include "test_cores.moc"
