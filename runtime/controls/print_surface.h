#pragma once

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;
class QWindow;

namespace rt {

// What a form prints: pixels laid on the client area, below its controls, that the form keeps
// no copy of. They stay while the window stays on screen and vanish where the desktop makes the
// window draw itself afresh (see NOTES.md): all of them when the window is minimised or hidden,
// the uncovered part when the window system reports one. A change of size keeps them anchored
// at the top left; what the change uncovers is blank.
class PrintSurface : public QObject
{
public:
    PrintSurface(QWidget* client, QWidget* window);

    // Draws one line with its top left at the point (pixels), in the font and colour, with a
    // transparent background; returns the line's height in pixels.
    int drawLine(const QString& text, QPoint at, const QFont& font, const QColor& colour);
    // Erases everything printed.
    void clear();
    // When true the pixels are kept through every repaint (the form redraws them itself).
    void setPersistent(bool persistent) { persistent_ = persistent; }
    bool persistent() const { return persistent_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindowHandle();
    void fitToClient();
    void erase(const QRegion& region);

    QPointer<QWidget> client_;
    QPointer<QWidget> window_;
    QPointer<QWindow> handle_;
    QImage pixels_; // transparent where nothing is printed
    bool persistent_ = false;
    bool exposed_ = false;
    QSize exposedSize_;
};

} // namespace rt
