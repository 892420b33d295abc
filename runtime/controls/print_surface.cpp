#include "print_surface.h"

#include "controls/form.h"
#include "forms/units.h"

#include <QEvent>
#include <QExposeEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace rt {

PrintSurface::PrintSurface(QWidget* client, QWidget* window) : QObject(client), client_(client), window_(window) {}

int PrintSurface::drawLine(const QString& text, QPoint at, const QFont& font, const QColor& colour)
{
    fitToClient();
    const QFontMetrics metrics(font, client_);
    if (!text.isEmpty() && !pixels_.isNull()) {
        QPainter p(&pixels_);
        p.setFont(font);
        p.setPen(colour);
        // Only the glyphs: what lies behind the line shows through.
        p.setBackgroundMode(Qt::TransparentMode);
        const QRect line(at, QSize(metrics.horizontalAdvance(text) + metrics.maxWidth(), metrics.height()));
        p.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        p.end();
        client_->update(line);
    }
    return metrics.height();
}

void PrintSurface::clear()
{
    if (pixels_.isNull())
        return;
    pixels_.fill(Qt::transparent);
    if (client_)
        client_->update();
}

void PrintSurface::fitToClient()
{
    if (!client_)
        return;
    const qreal ratio = client_->devicePixelRatioF();
    const QSize size = client_->size() * ratio;
    if (pixels_.size() == size && !pixels_.isNull())
        return;
    QImage grown(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    grown.setDevicePixelRatio(ratio);
    if (!pixels_.isNull()) {
        // A change of size keeps what is printed where it was: the origin is the top left.
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), pixels_);
    }
    pixels_ = grown;
}

void PrintSurface::erase(const QRegion& region)
{
    if (pixels_.isNull() || region.isEmpty())
        return;
    QPainter p(&pixels_);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QRect& r : region)
        p.fillRect(r, Qt::transparent);
    p.end();
    client_->update(region);
}

void PrintSurface::watchWindowHandle()
{
    QWindow* handle = window_ ? window_->windowHandle() : nullptr;
    if (handle == handle_)
        return;
    if (handle_)
        handle_->removeEventFilter(this);
    handle_ = handle;
    exposed_ = false;
    if (handle_)
        handle_->installEventFilter(this);
}

void PrintSurface::paintOn(const QRegion& region)
{
    if (pixels_.isNull() || !client_)
        return;
    // Drawn over the form's background, below its controls.
    QPainter p(client_);
    p.setClipRegion(region);
    p.drawImage(QPoint(0, 0), pixels_);
}

void PrintSurface::clientResized()
{
    // A form that never prints holds no pixels: a window's worth, made at its first line.
    if (!pixels_.isNull())
        fitToClient();
}

void PrintSurface::windowEvent(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Show: watchWindowHandle(); break;
    case QEvent::Hide:
        if (!persistent_)
            clear();
        break;
    case QEvent::WindowStateChange:
        if (window_ && window_->isMinimized() && !persistent_)
            clear();
        break;
    default: break;
    }
}

bool PrintSurface::eventFilter(QObject* watched, QEvent* event)
{
    // Asked of every event the window gets, each key's among them: the type first, a number.
    if (event->type() != QEvent::Expose)
        return false;
    if (watched == handle_) {
        const bool exposedNow = handle_->isExposed();
        if (!exposedNow) {
            // Minimised, hidden or wholly covered: nothing of it is on screen any more.
            exposed_ = false;
            if (!persistent_)
                clear();
        } else if (!exposed_) {
            exposed_ = true;
            exposedSize_ = handle_->size();
            if (!persistent_)
                clear();
        } else if (handle_->size() != exposedSize_) {
            // The window system redraws after a change of size; the form keeps its pixels.
            exposedSize_ = handle_->size();
        } else if (!persistent_ && client_) {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            const QRegion uncovered = static_cast<QExposeEvent*>(event)->region();
            QT_WARNING_POP
            erase(uncovered.translated(-client_->mapTo(window_, QPoint(0, 0))));
        }
    }
    return false;
}

// The form's print operation.

void Form::Print(const QString& text)
{
    const QFont font = window_->client()->font();
    const int height = printSurface_->drawLine(text, QPoint(twipsToPixels(currentX_), twipsToPixels(currentY_)), font,
                                               colourFromValue(foreColor_));
    currentX_ = 0;
    currentY_ += pixelsToTwips(height);
}

void Form::Cls()
{
    printSurface_->clear();
    currentX_ = 0;
    currentY_ = 0;
}

void Form::setAutoRedraw(bool keep)
{
    autoRedraw_ = keep;
    printSurface_->setPersistent(keep);
}

} // namespace rt
