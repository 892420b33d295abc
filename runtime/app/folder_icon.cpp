/*
 * Draws a folder picture, open or closed, from shapes instead of image files, so it is sharp at
 * any size. The icon calls the engine with a size and mode; pixmap() prepares a transparent
 * picture and lets paint() draw on it, so both ways give the same folder. A separate check tells
 * whether the user has an icon theme of their own.
 */
#include "folder_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace rt {

namespace {
class FolderIconEngine : public QIconEngine
{
public:
    explicit FolderIconEngine(bool open) : open_(open) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // The folder stays square and centred: a 32 by 20 area gives a side of 20, moved 6 to the
        // right.
        const qreal s = std::min(rect.width(), rect.height());
        if (s <= 0)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - s) / 2, rect.y() + (rect.height() - s) / 2);
        // All coordinates below lie on a 16 by 16 grid; the outline's width scales with them.
        painter->scale(s / 16.0, s / 16.0);
        const bool grey = mode == QIcon::Disabled;
        const QColor edge = grey ? QColor(0x80, 0x80, 0x80) : QColor(0x9a, 0x6b, 0x12);
        const QColor back = grey ? QColor(0xb8, 0xb8, 0xb8) : QColor(0xd9, 0xa4, 0x2e);
        const QColor front = grey ? QColor(0xd4, 0xd4, 0xd4) : QColor(0xf6, 0xcf, 0x5f);
        painter->setPen(QPen(edge, 1.0));

        // The back with its tab.
        QPainterPath behind;
        behind.moveTo(1.5, 3.5);
        behind.lineTo(6.0, 3.5);
        behind.lineTo(7.5, 5.0);
        behind.lineTo(14.5, 5.0);
        behind.lineTo(14.5, 13.5);
        behind.lineTo(1.5, 13.5);
        behind.closeSubpath();
        painter->setBrush(back);
        painter->drawPath(behind);

        // The front: flat when closed, tipped forward when open.
        QPolygonF flap;
        // The open flap starts lower (7.5 instead of 6.5) and leans right, so more of the back
        // shows.
        if (open_)
            flap << QPointF(3.5, 7.5) << QPointF(15.5, 7.5) << QPointF(13.0, 13.5) << QPointF(1.5, 13.5);
        else
            flap << QPointF(1.5, 6.5) << QPointF(14.5, 6.5) << QPointF(14.5, 13.5) << QPointF(1.5, 13.5);
        painter->setBrush(front);
        painter->drawPolygon(flap);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        // Painting must be finished before the pixmap is handed on.
        p.end();
        // Only these two modes are left to the style; paint() already draws Disabled in grey.
        if (mode == QIcon::Selected || mode == QIcon::Active) {
            QStyleOption option;
            option.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, pm, &option);
        }
        return pm;
    }

    QIconEngine* clone() const override { return new FolderIconEngine(open_); }
    QString key() const override { return QStringLiteral("rt.folder"); }
    bool isNull() override { return false; }

private:
    bool open_;
};
} // namespace

// The QIcon takes ownership of the engine.
QIcon drawnFolderIcon(bool open) { return QIcon(new FolderIconEngine(open)); }

bool userHasIconTheme()
{
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QIcon::fallbackThemeName();
}

} // namespace rt
