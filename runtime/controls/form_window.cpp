// A form's window: its client area, the frame around it (border and buttons), where it
// first stands and how its size follows the form's.
#include "form.h"

#include "controls/print_surface.h"
#include "forms/units.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace rt {

void ClientArea::setDesignedSize(QSize size)
{
    designed_ = size;
    updateGeometry();
}

void ClientArea::followUserSize(QSize size)
{
    // The layout gave the client this size: asking for another layout pass would only repeat it,
    // and make a child window's frame measure its title again at every step of a drag or an
    // arrangement. Code that sets a size asks for the pass (setDesignedSize).
    designed_ = size;
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    if (printSurface_)
        printSurface_->paintOn(event->region());
}

void ClientArea::resizeEvent(QResizeEvent* event)
{
    if (printSurface_)
        printSurface_->clientResized();
    QWidget::resizeEvent(event);
    // Asked of the window each time: the form may be gone before its window.
    auto* window = dynamic_cast<FormWindow*>(parentWidget());
    Form* form = window ? window->form() : nullptr;
    if (size() != designed_ && form && form->sizable())
        form->clientResizedByUser(size());
}

namespace {
// Assistive technology reads a form's window as a window, named by its caption.
QAccessibleInterface* formWindowAccessible(const QString&, QObject* object)
{
    if (auto* w = dynamic_cast<FormWindow*>(object))
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}
} // namespace

FormWindow::FormWindow(Form* form) : form_(form), client_(new ClientArea(this))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(formWindowAccessible);
        return true;
    }();
    (void)factoryInstalled;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    client_->setAutoFillBackground(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

QMenuBar* FormWindow::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        layout()->setMenuBar(menuBar_);
    }
    return menuBar_;
}

bool FormWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
        if (form_)
            form_->desktopColoursChanged();
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        if (PrintSurface* printed = client_->printSurface())
            printed->windowEvent(*event);
        break;
    default: break;
    }
    return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The runtime decides: a close box unloads the form, which may end the program.
    event->ignore();
    if (form_)
        form_->userClose();
}

void Form::geometryChanged()
{
    const QSize client(twipsToPixels(width_), twipsToPixels(height_));
    if (mdiFrame_) {
        // A child window's frame takes the size; its client area follows the frame.
        mdiFrame_->resize(mdiFrame_->size() + client - window_->client()->size());
        return;
    }
    window_->client()->setDesignedSize(client);
    if (sizable()) {
        window_->client()->setMinimumSize(0, 0);
        window_->client()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        window_->client()->setFixedSize(client);
    }
    fitWindowToClient();
    if (placed_ && startUpPosition_ == 0)
        window_->move(twipsToPixels(left_), twipsToPixels(top_));
}

void Form::clientResizedByUser(QSize pixels)
{
    // Width and Height read the client area the user sees.
    width_ = pixelsToTwips(pixels.width());
    height_ = pixelsToTwips(pixels.height());
    window_->client()->followUserSize(pixels);
}

void Form::applyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (borderStyle_ == 0) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint;
        if (controlBox_) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            // Fixed dialogs and tool windows have no minimise or maximise buttons.
            if (borderStyle_ == 1 || borderStyle_ == 2) {
                if (minButton_)
                    flags |= Qt::WindowMinimizeButtonHint;
                if (maxButton_)
                    flags |= Qt::WindowMaximizeButtonHint;
            }
        }
        if (borderStyle_ == 4 || borderStyle_ == 5)
            flags |= Qt::Tool;
        else if (borderStyle_ == 3)
            flags |= Qt::Dialog;
    }
    window_->setWindowFlags(flags);
    if (!sizable())
        window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::fitWindowToClient()
{
    // Exactly the client area and the menu bar: the toolkit's own fitting would stretch a
    // small window to a minimum size, leaving a strip beyond the client area.
    window_->setMinimumSize(0, 0);
    window_->resize(window_->sizeHint());
}

void Form::placeWindow()
{
    fitWindowToClient();
    const QScreen* screen = QGuiApplication::primaryScreen();
    switch (startUpPosition_) {
    case 0: // manual: the described position of the client area's window
        window_->move(twipsToPixels(left_), twipsToPixels(top_));
        break;
    case 1:
    case 2:
        if (screen) {
            const QRect area = screen->availableGeometry();
            const QSize size = window_->frameGeometry().size();
            window_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        }
        break;
    default: // the window system's own placement
        break;
    }
}

} // namespace rt
