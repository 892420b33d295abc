#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/label.h"
#include "forms/units.h"
#include "testing/harness.h"

#include <QFontMetrics>

using rt::testing::Harness;

// A form that prints a line for each click of its button.
class FrmLousa : public rt::Form
{
public:
    explicit FrmLousa(const QString& name = u"frm_lousa"_qs) : rt::Form(name)
    {
        on(cmd_escrever, rt::event::Click, &FrmLousa::cmd_escrever_Click);
    }
    rt::CommandButton& cmd_escrever = control<rt::CommandButton>(u"cmd_escrever"_qs);
    rt::Label& lbl_aviso = control<rt::Label>(u"lbl_aviso"_qs);
    QString line = u"Linha impressa"_qs;
    void cmd_escrever_Click() { Print(line); }
};

// The same form, AutoRedraw set in its description.
class FrmLousaGuardada : public FrmLousa
{
public:
    FrmLousaGuardada() : FrmLousa(u"frm_lousa_guardada"_qs) {}
};

// A sizable form.
class FrmLousaLarga : public rt::Form
{
public:
    FrmLousaLarga() : rt::Form(u"frm_lousa_larga"_qs) {}
};

namespace {
rt::Project lousa() { return {u"Lousa"_qs, 1, 0, 0, {rt::formType<FrmLousa>()}}; }
rt::Project lousaGuardada() { return {u"Lousa"_qs, 1, 0, 0, {rt::formType<FrmLousaGuardada>()}}; }
rt::Project lousaLarga() { return {u"Lousa"_qs, 1, 0, 0, {rt::formType<FrmLousaLarga>()}}; }

int lineHeight(rt::Form& f) { return QFontMetrics(f.window()->client()->font()).height(); }

const QColor navy(0, 0, 0x80);

int distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Pixels within the rectangle nearer to the ink than to the background (the glyphs, with the
// stronger part of their smoothed edges).
int inkIn(const QImage& image, const QRect& rect, const QColor& ink, const QColor& background = navy)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (distance(c, ink) < distance(c, background))
                ++n;
        }
    return n;
}

// Ink in each line band of the left part of the form, top down.
QList<bool> printedBands(Harness& h, rt::Form& f, int bands, const QColor& colour = Qt::white)
{
    const QImage image = h.grabClient(f);
    const int height = lineHeight(f);
    QList<bool> out;
    for (int i = 0; i < bands; ++i) {
        out << (inkIn(image, QRect(0, i * height, 150, height), colour) > 10);
    }
    return out;
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    // Each line goes at the print position, then the position moves to the next line.
    void linesGoDownFromTheTopLeft()
    {
        Harness h(lousa());
        auto& f = h.form<FrmLousa>();
        QCOMPARE(printedBands(h, f, 4), (QList<bool>{false, false, false, false}));
        h.click(f.cmd_escrever);
        h.click(f.cmd_escrever);
        h.key(Qt::Key_Space);
        QCOMPARE(printedBands(h, f, 4), (QList<bool>{true, true, true, false}));
        QCOMPARE(f.CurrentX(), 0);
        QCOMPARE(f.CurrentY(), 3 * rt::pixelsToTwips(lineHeight(f)));
        // The line starts at the left edge.
        const QImage image = h.grabClient(f);
        QVERIFY(inkIn(image, QRect(0, 0, 3, lineHeight(f)), Qt::white) > 0);
    }

    // Nothing but the glyphs is drawn: the form's background shows between them, and a line
    // printed over another leaves both visible.
    void theBackgroundShowsThrough()
    {
        Harness h(lousa());
        auto& f = h.form<FrmLousa>();
        f.line = u"I   I   I   I"_qs;
        h.click(f.cmd_escrever);
        f.setCurrentY(0);
        f.line = u"_   _   _   _"_qs;
        h.click(f.cmd_escrever);
        const QImage image = h.grabClient(f);
        const QRect band(0, 0, QFontMetrics(f.window()->client()->font()).horizontalAdvance(u"I   I   I   I"_qs),
                         lineHeight(f));
        const int area = band.width() * band.height();
        int background = 0;
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x)
                background += image.pixelColor(x, y) == navy;
        QVERIFY2(background > area / 2, qPrintable(u"%1 of %2"_qs.arg(background).arg(area)));
        // Both the bars and the underscores' row carry ink.
        QVERIFY(inkIn(image, QRect(0, 0, band.width(), band.height() / 2), Qt::white) > 4);
        QVERIFY(inkIn(image, QRect(0, band.height() / 2, band.width(), band.height() / 2), Qt::white) > 4);
    }

    void inTheFormsForeColourAndFont()
    {
        Harness h(lousa());
        auto& f = h.form<FrmLousa>();
        f.setForeColor(0x0000FFFF); // yellow
        h.click(f.cmd_escrever);
        QCOMPARE(printedBands(h, f, 1, Qt::yellow), QList<bool>{true});
        // Yellow ink: the glyphs' cores carry no blue, and no pixel is white.
        const QImage image = h.grabClient(f);
        int yellow = 0, white = 0;
        for (int y = 0; y < lineHeight(f); ++y)
            for (int x = 0; x < 150; ++x) {
                const QColor c = image.pixelColor(x, y);
                yellow += c.red() > 200 && c.green() > 200 && c.blue() < 60;
                white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            }
        QVERIFY(yellow > 0);
        QCOMPARE(white, 0);
        // And in its font: at 24 points the line's glyphs stand twice as tall or more.
        const auto inkHeight = [&] {
            const QImage shown = h.grabClient(f);
            int top = -1, bottom = -1;
            for (int y = 0; y < shown.height(); ++y)
                if (inkIn(shown, QRect(0, y, 150, 1), Qt::yellow) > 0) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
            return top < 0 ? 0 : bottom - top + 1;
        };
        const int small = inkHeight();
        f.Cls();
        f.setFontSize(24);
        h.click(f.cmd_escrever);
        QVERIFY2(inkHeight() >= 2 * small, qPrintable(u"%1 against %2"_qs.arg(inkHeight()).arg(small)));
    }

    // Lines past the bottom edge are not seen, and printing goes on.
    void printingGoesOnBelowTheEdge()
    {
        Harness h(lousa());
        auto& f = h.form<FrmLousa>();
        for (int i = 0; i < 40; ++i)
            h.click(f.cmd_escrever);
        QCOMPARE(h.boxes().size(), std::size_t(0));
        QVERIFY(f.CurrentY() > f.Height());
        QCOMPARE(f.CurrentY(), 40 * rt::pixelsToTwips(lineHeight(f)));
        QVERIFY(f.window()->client()->height() < 40 * lineHeight(f));
        QVERIFY(!h.ended());
        h.click(f.cmd_escrever);
        QCOMPARE(f.CurrentY(), 41 * rt::pixelsToTwips(lineHeight(f)));
    }

    // What clears the printed lines: the desktop events that make the window draw itself
    // afresh. The form's own changes keep them; the print position never moves back.
    void whatClearsThePrintedLines_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QList<bool>>("left");
        QTest::newRow("minimise and restore") << "minimise" << QList<bool>{false, false, false};
        QTest::newRow("hide and show") << "hide" << QList<bool>{false, false, false};
        QTest::newRow("covered whole and uncovered") << "uncover all" << QList<bool>{false, false, false};
        QTest::newRow("the second line covered") << "uncover second" << QList<bool>{true, false, true};
        QTest::newRow("a label's caption changed") << "caption" << QList<bool>{true, true, true};
        QTest::newRow("the focus moved") << "focus" << QList<bool>{true, true, true};
        QTest::newRow("the form's colour changed") << "colour" << QList<bool>{true, true, true};
    }
    void whatClearsThePrintedLines()
    {
        QFETCH(QString, event);
        QFETCH(QList<bool>, left);
        Harness h(lousa());
        auto& f = h.form<FrmLousa>();
        for (int i = 0; i < 3; ++i)
            h.click(f.cmd_escrever);
        const int height = lineHeight(f);
        if (event == u"minimise")
            h.minimiseAndRestore(f);
        else if (event == u"hide") {
            f.Hide();
            h.processEvents();
            f.Show();
            h.processEvents();
        } else if (event == u"uncover all")
            h.uncover(f, f.window()->client()->rect());
        else if (event == u"uncover second")
            h.uncover(f, QRect(0, height, 200, height));
        else if (event == u"caption")
            f.lbl_aviso.setCaption(u"Linha impressa Linha impressa"_qs);
        else if (event == u"focus")
            h.key(Qt::Key_Tab);
        else if (event == u"colour")
            f.setForeColor(0x0000FF00);
        QCOMPARE(printedBands(h, f, 3), left);
        // The next line goes below the last one, not back at the top.
        f.setForeColor(0x00FFFFFF);
        h.click(f.cmd_escrever);
        QCOMPARE(printedBands(h, f, 4).value(3), true);
        QCOMPARE(f.CurrentY(), 4 * rt::pixelsToTwips(height));
    }

    void autoRedrawKeepsTheLines_data()
    {
        QTest::addColumn<bool>("described");
        QTest::newRow("set from code") << false;
        QTest::newRow("set in the description") << true;
    }

    void autoRedrawKeepsTheLines()
    {
        QFETCH(bool, described);
        Harness h(described ? lousaGuardada() : lousa());
        auto& f = described ? h.form<FrmLousaGuardada>() : h.form<FrmLousa>();
        if (!described)
            f.setAutoRedraw(true);
        QCOMPARE(f.AutoRedraw(), true);
        h.click(f.cmd_escrever);
        h.minimiseAndRestore(f);
        h.uncover(f, f.window()->client()->rect());
        QCOMPARE(printedBands(h, f, 2), (QList<bool>{true, false}));
    }

    void clsClearsAndGoesBackToTheTop()
    {
        Harness h(lousa());
        auto& f = h.form<FrmLousa>();
        h.click(f.cmd_escrever);
        h.click(f.cmd_escrever);
        f.Cls();
        QCOMPARE(printedBands(h, f, 2), (QList<bool>{false, false}));
        QCOMPARE(f.CurrentY(), 0);
        h.click(f.cmd_escrever);
        QCOMPARE(printedBands(h, f, 2), (QList<bool>{true, false}));
    }

    // A sizable window that the user enlarges: the client area grows from the top left with
    // the form's background, what was printed stays where it was, and new lines go on below.
    void anEnlargedWindowKeepsItsOriginAtTheTopLeft()
    {
        Harness h(lousaLarga());
        auto& f = h.form<FrmLousaLarga>();
        f.Print(u"Primeira"_qs);
        h.processEvents();
        QWidget* client = f.window()->client();
        const QPoint origin = client->mapTo(f.window(), QPoint(0, 0));
        f.window()->resize(f.window()->size() + QSize(300, 200));
        h.processEvents();
        QCOMPARE(client->mapTo(f.window(), QPoint(0, 0)), origin);
        QVERIFY(client->width() >= rt::twipsToPixels(3000) + 300);
        QVERIFY(client->height() >= rt::twipsToPixels(1500) + 200);
        f.Print(u"Segunda"_qs);
        QCOMPARE(printedBands(h, f, 3, Qt::yellow), (QList<bool>{true, true, false}));
        const QImage image = h.grabClient(f);
        // The grown part is the form's background.
        QCOMPARE(image.pixelColor(image.width() - 5, image.height() - 5), navy);
        // And it takes what is printed there, below and right of where the window first ended.
        const int below = rt::twipsToPixels(1500) + 40;
        const int right = rt::twipsToPixels(3000) + 40;
        f.setCurrentX(rt::pixelsToTwips(right));
        f.setCurrentY(rt::pixelsToTwips(below));
        f.Print(u"Terceira"_qs);
        const QRect grown(right, below, 150, lineHeight(f));
        QVERIFY(inkIn(h.grabClient(f), grown, Qt::yellow) > 10);
    }
};

RT_TEST_MAIN(TestPrinting)
#include "test_printing.moc"
