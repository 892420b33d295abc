#include "forms/units.h"
#include "frm_desenhos.h"
#include "testing/harness.h"

#include <QImage>

rt::Project programProject();

using rt::testing::Harness;

namespace {
const QColor outline(0x80, 0x80, 0xFF); // &H00FF8080&
const QColor navy(0, 0, 0x80);

// What the user sees in the shape's box: the client area grabbed over the shape's geometry.
QImage shapeArea(FrmDesenhos& f)
{
    QWidget* w = f.Shp_forma.widget();
    return w->parentWidget()->grab(w->geometry()).toImage();
}

// Drawn in the outline's colour, or mostly so where the edge of a curve is smoothed.
bool drawn(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return std::abs(c.red() - outline.red()) + std::abs(c.green() - outline.green()) +
               std::abs(c.blue() - outline.blue()) <
           64;
}

// How many pixels of the outline a row crosses from a column on, up to the first gap.
int strokeWidth(const QImage& image, int x, int y)
{
    int n = 0;
    while (x + n < image.width() && image.pixelColor(x + n, y) != navy && n < 10)
        ++n;
    return n;
}

// Names the figure from the pixels: where the outline lies and where the form shows through.
QString figureIn(const QImage& image)
{
    const int w = image.width(), h = image.height();
    const int side = std::min(w, h);
    const int top = (h - side) / 2, left = (w - side) / 2;
    // The middle of the figure is transparent whatever the figure.
    if (image.pixelColor(w / 2, h / 2) != navy)
        return u"filled"_qs;
    const bool boxCorner = drawn(image, 1, 1) && drawn(image, w - 2, h - 2);
    const bool boxEdges =
        drawn(image, w / 2, 1) && drawn(image, w / 2, h - 2) && drawn(image, 1, h / 2) && drawn(image, w - 2, h / 2);
    const bool squareCorners = drawn(image, left + 1, top + 1) && drawn(image, left + side - 2, top + side - 2);
    const bool squareEdges = drawn(image, w / 2, top + 1) && drawn(image, w / 2, top + side - 2) &&
                             drawn(image, left + 1, h / 2) && drawn(image, left + side - 2, h / 2);
    // Three pixels wide, from the edge inwards.
    // Three pixels wide, from the edge inwards; a smoothed curve may blur one more.
    const int width = strokeWidth(image, left, h / 2);
    const QString wrongWidth = u"%1 pixels wide"_qs.arg(width);
    if (boxCorner && boxEdges)
        return width == 3 ? u"rectangle"_qs : wrongWidth;
    if (squareCorners && squareEdges && !drawn(image, w / 2, 1) && !drawn(image, w / 2, h - 2))
        return width == 3 ? u"square"_qs : wrongWidth;
    // A circle touches the square's edges in their middles but not its corners.
    if (squareEdges && !squareCorners && image.pixelColor(left + 1, top + 1) == navy &&
        image.pixelColor(w / 2, 1) == navy)
        return width == 3 || width == 4 ? u"circle"_qs : wrongWidth;
    return u"other"_qs;
}
} // namespace

class TestTricosa : public QObject
{
    Q_OBJECT

private slots:
    void opensWithARectangleAndNothingChosen()
    {
        Harness h(programProject());
        FrmDesenhos& f = h.form<FrmDesenhos>();
        QCOMPARE(f.Caption(), u"Desenhos"_qs);
        QCOMPARE(f.Name(), u"Frm_desenhos"_qs);
        QCOMPARE(f.frm_desenhos.Name(), u"frm_desenhos"_qs);
        QCOMPARE(f.frm_desenhos.Caption(), u"Tipo de Desenho"_qs);
        QCOMPARE(h.focusControl(), &f.Opt_retangulo);
        QVERIFY(!f.Opt_retangulo.Value() && !f.Opt_quadrado.Value() && !f.opt_circulo.Value());
        QCOMPARE(f.TipoDesenho, QString());
        QCOMPARE(f.Shp_forma.Shape(), 0);
        // The box is 1575 x 2415 twips.
        QCOMPARE(f.Shp_forma.widget()->size(), QSize(rt::twipsToPixels(1575), rt::twipsToPixels(2415)));
        QCOMPARE(figureIn(shapeArea(f)), u"rectangle"_qs);
        QCOMPARE(rt::testing::accessibleName(f.Shp_forma.widget()), u"Retângulo"_qs);
    }

    void drawingBeforeAnyChoiceAsksForOne()
    {
        Harness h(programProject());
        FrmDesenhos& f = h.form<FrmDesenhos>();
        const QImage before = shapeArea(f);
        h.answerNextBox(u"OK"_qs);
        h.click(f.cmd_desenhar);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes().back().prompt, u"Selecione uma forma!"_qs);
        QCOMPARE(h.boxes().back().title, u"Tricosa"_qs);
        QCOMPARE(h.boxes().back().buttons, QStringList{u"OK"_qs});
        QCOMPARE(h.boxes().back().icon, 0);
        QCOMPARE(f.Shp_forma.Shape(), 0);
        QCOMPARE(shapeArea(f), before);
        QVERIFY(!h.ended());
    }

    // Each step is an option's caption to click, or "Desenhar".
    void theLastChoiceIsDrawnOnDesenhar_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("figure");
        QTest::newRow("rectangle") << QStringList{u"Retângulo"_qs, u"Desenhar"_qs} << 0 << u"rectangle"_qs;
        QTest::newRow("square") << QStringList{u"Quadrado"_qs, u"Desenhar"_qs} << 1 << u"square"_qs;
        QTest::newRow("circle") << QStringList{u"Círculo"_qs, u"Desenhar"_qs} << 3 << u"circle"_qs;
        QTest::newRow("a choice alone draws nothing")
            << QStringList{u"Círculo"_qs, u"Desenhar"_qs, u"Quadrado"_qs} << 3 << u"circle"_qs;
        QTest::newRow("the rectangle comes back after a circle")
            << QStringList{u"Círculo"_qs, u"Desenhar"_qs, u"Retângulo"_qs, u"Desenhar"_qs} << 0 << u"rectangle"_qs;
        QTest::newRow("the last of several choices")
            << QStringList{u"Círculo"_qs, u"Retângulo"_qs, u"Quadrado"_qs, u"Desenhar"_qs} << 1 << u"square"_qs;
        QTest::newRow("twice the same") << QStringList{u"Quadrado"_qs, u"Desenhar"_qs, u"Desenhar"_qs} << 1
                                        << u"square"_qs;
        QTest::newRow("square to circle")
            << QStringList{u"Quadrado"_qs, u"Desenhar"_qs, u"Círculo"_qs, u"Desenhar"_qs} << 3 << u"circle"_qs;
    }

    void theLastChoiceIsDrawnOnDesenhar()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, shape);
        QFETCH(QString, figure);
        Harness h(programProject());
        FrmDesenhos& f = h.form<FrmDesenhos>();
        for (const QString& step : steps) {
            if (step == u"Desenhar")
                h.click(f.cmd_desenhar);
            else if (step == u"Retângulo")
                h.click(f.Opt_retangulo);
            else if (step == u"Quadrado")
                h.click(f.Opt_quadrado);
            else
                h.click(f.opt_circulo);
        }
        QString lastChoice;
        for (const QString& step : steps)
            if (step != u"Desenhar")
                lastChoice = step;
        QCOMPARE(f.TipoDesenho, lastChoice);
        QCOMPARE(f.Shp_forma.Shape(), shape);
        QCOMPARE(figureIn(shapeArea(f)), figure);
        QCOMPARE(h.unexpectedBoxes(), 0);
        QVERIFY(h.boxes().empty());
    }

    // The arrow keys choose within the group, and the choice is recorded like a click.
    void theKeyboardChoosesToo()
    {
        Harness h(programProject());
        FrmDesenhos& f = h.form<FrmDesenhos>();
        h.key(Qt::Key_Down);
        QVERIFY(f.Opt_quadrado.Value());
        QCOMPARE(f.TipoDesenho, u"Quadrado"_qs);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.cmd_desenhar);
        h.key(Qt::Key_Space);
        QCOMPARE(figureIn(shapeArea(f)), u"square"_qs);
    }

    void sairEndsTheProgram()
    {
        Harness h(programProject());
        h.click(h.form<FrmDesenhos>().cmd_sair);
        QVERIFY(h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        h.closeWindow(h.form<FrmDesenhos>());
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestTricosa)
#include "test_tricosa.moc"
