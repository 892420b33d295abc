// What the window system does to a form's window in a test (its close box, minimise and
// restore, a part uncovered), and the client area's pixels as the screen shows them.
#include "harness.h"

#include "forms/units.h"

#include <QExposeEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QWindow>

namespace rt::testing {

void Harness::closeWindow(Form& form)
{
    // The close box asks the window to close, as the window system does.
    form.window()->close();
    processEvents();
}

void Harness::minimiseAndRestore(Form& form)
{
    form.window()->showMinimized();
    processEvents();
    form.window()->showNormal();
    processEvents();
}

void Harness::uncover(Form& form, const QRect& clientPart)
{
    QWidget* client = form.window()->client();
    QWindow* handle = form.window()->windowHandle();
    if (!handle)
        throw std::logic_error("the form's window is not shown");
    // As the window system reports it: the part, in the window's coordinates, to draw again.
    QExposeEvent exposed(QRegion(clientPart.translated(client->mapTo(form.window(), QPoint(0, 0)))));
    QCoreApplication::sendEvent(handle, &exposed);
    processEvents();
}

QImage Harness::grabClient(Form& form)
{
    processEvents();
    return form.window()->client()->grab().toImage();
}

bool Harness::showsPrintedLine(Form& form, int line, const QString& text)
{
    QWidget* client = form.window()->client();
    const QImage shown = grabClient(form).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QFont font = client->font();
    const QFontMetrics metrics(font, client);
    const QRect band(0, line * metrics.height(), client->width(), metrics.height());
    // The line drawn as the form draws it: glyphs on a clear layer, laid over the background.
    QImage layer(client->size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setFont(font);
        p.setPen(colourFromValue(form.ForeColor()));
        p.drawText(QRect(band.topLeft(), QSize(metrics.horizontalAdvance(text) + metrics.maxWidth(), band.height())),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    QImage expected(client->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(colourFromValue(form.BackColor()));
    {
        QPainter p(&expected);
        p.drawImage(QPoint(0, 0), layer);
    }
    QRegion covered;
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            covered += child->geometry();
    for (int y = band.top(); y <= band.bottom() && y < shown.height(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            if (covered.contains(QPoint(x, y)))
                continue;
            const QColor a = shown.pixelColor(x, y), b = expected.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 6)
                return false;
        }
    return true;
}

} // namespace rt::testing
