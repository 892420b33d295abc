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
    // The client area and the window hand it their events (paintOn, clientResized,
    // windowEvent): a filter of theirs would be asked of each of their events, every repaint
    // of a key typed among them.
    PrintSurface(QWidget* client, QWidget* window);

    // Draws one line with its top left at the point (pixels), in the font and colour, with a
    // transparent background; returns the line's height in pixels.
    int drawLine(const QString& text, QPoint at, const QFont& font, const QColor& colour);
    // Erases everything printed.
    void clear();
    // When true the pixels are kept through every repaint (the form redraws them itself).
    void setPersistent(bool persistent) { persistent_ = persistent; }
    bool persistent() const { return persistent_; }

    // Draws the printed pixels within the client's region being painted, over its background.
    void paintOn(const QRegion& region);
    void clientResized();
    // The window shown, hidden or minimised.
    void windowEvent(const QEvent& event);
    // The window system's reports of what is exposed.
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
