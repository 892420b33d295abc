#include "storm.h"

#include "harness.h"
#include "values/clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <memory>

namespace rt::testing {

namespace {

// Keys a user reaches for: letters, digits, signs, editing and moving keys.
const Qt::Key kPlainKeys[] = {
    Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Left,
    Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Home,     Qt::Key_End,     Qt::Key_Backspace,
    Qt::Key_Delete, Qt::Key_Space, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F1,      Qt::Key_F4,
};
const char kTyped[] = "abcdefghijklmnopqrstuvwxyzABCXYZ0123456789,.-+/:*()!?@#$%&= ";
// What another program may leave on the clipboard or in the selection: nothing, what fits a box,
// what fits none, lines, accents, a number past every range, a long text.
const char* const kOffered[] = {"",
                                "abc",
                                "31/12/2019",
                                "ab12",
                                "1E200",
                                "-0,5",
                                "linha um\nlinha dois",
                                "ação",
                                "9999999999999999999999",
                                "                ",
                                "x"};

class Storm : public QObject
{
public:
    Storm(quint32 seed, StormFigures& figures, QStringList answers)
        : random_(seed), figures_(figures), answers_(std::move(answers))
    {
    }

    // Answers a modal box the way a hurried user does: a few keys, then a button, then closing it.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            auto* d = qobject_cast<QDialog*>(o);
            if (d && d->isModal())
                QTimer::singleShot(0, this, [this, d = QPointer<QDialog>(d)] { answer(d, 0); });
            // a menu may run a loop of its own (a scroll bar's), where the storm cannot reach it
            if (auto* m = qobject_cast<QMenu*>(o))
                QTimer::singleShot(0, this, [this, m = QPointer<QMenu>(m)] { leave(m, 0); });
        }
        return false;
    }

    void leave(QPointer<QMenu> menu, int attempt)
    {
        if (!menu || !menu->isVisible())
            return;
        if (attempt < 3) {
            const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Right};
            QTest::keyClick(menu.data(), keys[random_.bounded(int(std::size(keys)))]);
        } else {
            menu->close();
        }
        if (menu && menu->isVisible())
            QTimer::singleShot(0, this, [this, menu, attempt] { leave(menu, attempt + 1); });
    }

    void answer(QPointer<QDialog> dialog, int attempt)
    {
        if (!dialog || !dialog->isVisible())
            return;
        if (attempt == 0)
            ++figures_.boxesAnswered;
        // A file dialog can make, rename and delete files: there only its name field is typed
        // into and only its own answers (open, save, cancel) are pressed.
        auto* files = qobject_cast<QFileDialog*>(dialog.data());
        // Half the time a box that asks for a text is given one the program knows (a password
        // that opens its window), so that the storm also gets past it.
        auto* field = files ? nullptr : dialog->findChild<QLineEdit*>();
        if (attempt == 0 && field && !answers_.isEmpty() && random_.bounded(2) == 0) {
            Harness::retype(field, answers_[random_.bounded(int(answers_.size()))]);
            QTest::keyClick(field, Qt::Key_Return);
        } else if (attempt < 3 && random_.bounded(2) == 0) {
            // Into the box, as a user's keys go: QTest hands a widget its keys past the box's
            // modality, and the window behind may still hold the focus.
            QWidget* focus = QApplication::focusWidget();
            QWidget* target = focus && dialog->isAncestorOf(focus) ? focus : dialog.data();
            if (files)
                target = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (target)
                QTest::keyClick(target, kTyped[random_.bounded(int(sizeof kTyped - 1))]);
        } else if (attempt < 4) {
            QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
            if (files) {
                auto* own = files->findChild<QDialogButtonBox*>();
                buttons = own ? own->buttons() : QList<QAbstractButton*>();
            }
            QList<QAbstractButton*> usable;
            for (QAbstractButton* b : buttons)
                if (b->isVisible() && b->isEnabled())
                    usable << b;
            if (!usable.isEmpty()) {
                QAbstractButton* b = usable[random_.bounded(int(usable.size()))];
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            }
        } else {
            dialog->reject(); // a box that no button closed (a file dialog with nothing chosen)
        }
        if (dialog && dialog->isVisible())
            QTimer::singleShot(0, this, [this, dialog, attempt] { answer(dialog, attempt + 1); });
    }

    QWindow* target() const
    {
        // Only a window that is still among the shown ones: a closed pop-up menu can linger as the
        // active pop-up with its window already gone.
        auto shown = [](QWidget* w) -> QWindow* {
            if (!w || !w->isVisible())
                return nullptr;
            QWindow* window = w->window()->windowHandle();
            return window && QGuiApplication::topLevelWindows().contains(window) && window->isVisible() ? window
                                                                                                        : nullptr;
        };
        if (QWindow* w = shown(QApplication::activePopupWidget()))
            return w;
        if (QWindow* w = shown(QApplication::activeWindow()))
            return w;
        for (Form* f : Application::loadedForms())
            if (QWindow* w = shown(f->window()))
                return w;
        return nullptr;
    }

    void one()
    {
        // QTest delivers what is pending before its own event: let a closed menu go first, so
        // that the window chosen below is still there when the event reaches it.
        Harness::processEvents();
        Harness::processEvents();
        QWindow* window = target();
        if (!window) {
            Harness::processEvents();
            return;
        }
        const int kind = random_.bounded(100);
        const QSize size = window->size();
        const QPoint at(random_.bounded(qMax(1, size.width())), random_.bounded(qMax(1, size.height())));
        if (kind < 35) {
            key(window, Qt::Key(0), kTyped[random_.bounded(int(sizeof kTyped - 1))], {});
        } else if (kind < 55) {
            key(window, kPlainKeys[random_.bounded(int(std::size(kPlainKeys)))], 0, {});
        } else if (kind < 62) {
            key(window, Qt::Key(0), char('a' + random_.bounded(26)), Qt::AltModifier);
        } else if (kind < 67) {
            if (random_.bounded(6) == 0)
                key(window, Qt::Key_Insert, 0, Qt::ShiftModifier);
            else
                key(window, Qt::Key(0), "acvxzeanpsf"[random_.bounded(11)], Qt::ControlModifier);
        } else if (kind < 88) {
            const Qt::MouseButton button = random_.bounded(10) < 8 ? Qt::LeftButton
                                           : random_.bounded(2)    ? Qt::RightButton
                                                                   : Qt::MiddleButton;
            click(window, button, at, false);
        } else if (kind < 93) {
            click(window, Qt::LeftButton, at, true);
        } else if (kind < 97) {
            QTest::mouseMove(window, at);
        } else if (kind < 99 || !offerFromAnotherProgram()) {
            Harness::processEvents();
            Clock::advance(random_.bounded(1, 3000));
        }
        Harness::processEvents();
    }

private:
    // On a real desktop, another program takes the clipboard or the primary selection now and then,
    // with a text of its own (xclip, which keeps serving it until someone else takes it over).
    bool offerFromAnotherProgram()
    {
        static const QString xclip = QGuiApplication::platformName() == u"xcb"
                                         ? QStandardPaths::findExecutable(QStringLiteral("xclip"))
                                         : QString();
        if (xclip.isEmpty())
            return false;
        const char* text = kOffered[random_.bounded(int(std::size(kOffered)))];
        const QString selection = random_.bounded(2) ? QStringLiteral("clipboard") : QStringLiteral("primary");
        QProcess offer;
        offer.start(xclip, {QStringLiteral("-selection"), selection, QStringLiteral("-i")});
        if (offer.waitForStarted()) {
            offer.write(text);
            offer.closeWriteChannel();
            // xclip leaves a child of its own serving the text once it has taken the selection
            offer.waitForFinished(5000);
        }
        ++figures_.offers;
        return true;
    }

    // Press and release as two events, as a user's are: the press may close the very window
    // (a button that ends the program), and then the release goes nowhere.
    static void key(QWindow* window, Qt::Key code, char ascii, Qt::KeyboardModifiers modifiers)
    {
        QString text;
        if (ascii) {
            code = Qt::Key(QChar(ascii).toUpper().unicode());
            if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
                text = QString(QChar(ascii));
        }
        QPointer<QWindow> w(window);
        auto send = [&w](QEvent::Type type, int k, Qt::KeyboardModifiers mods, const QString& t = QString()) {
            if (!w)
                return;
            // the window system's own way in (what QTest uses), one event at a time
            qt_handleKeyEvent(w.data(), type, k, mods, t);
            Harness::processEvents();
        };
        const int modifierKey = modifiers & Qt::AltModifier       ? Qt::Key_Alt
                                : modifiers & Qt::ControlModifier ? Qt::Key_Control
                                                                  : 0;
        if (modifierKey)
            send(QEvent::KeyPress, modifierKey, modifiers);
        send(QEvent::KeyPress, code, modifiers, text);
        send(QEvent::KeyRelease, code, modifiers, text);
        if (modifierKey)
            send(QEvent::KeyRelease, modifierKey, {});
    }
    static void click(QWindow* window, Qt::MouseButton button, QPoint at, bool twice)
    {
        QPointer<QWindow> w(window);
        QTest::mouseMove(window, at);
        for (int i = 0; i < (twice ? 2 : 1) && w; ++i) {
            QTest::mousePress(w.data(), button, {}, at);
            if (w)
                QTest::mouseRelease(w.data(), button, {}, at);
        }
        if (twice && w)
            QTest::mouseDClick(w.data(), button, {}, at);
    }

    QRandomGenerator random_;
    StormFigures& figures_;
    const QStringList answers_;
};

} // namespace

StormFigures runStorm(const Project& project, quint32 seed, int events, int restarts, const QStringList& answers)
{
    StormFigures figures;
    Storm storm(seed, figures, answers);
    qApp->installEventFilter(&storm);
    auto start = [&] { return std::make_unique<Harness>(project, Harness::Boxes::LeftOpen); };
    auto harness = start();
    for (int i = 0; i < events; ++i) {
        if (Application::ended() || Application::loadedForms().empty()) {
            // A program that ends at once (a start-up check) would spend the whole storm
            // starting; its restarts have a budget of their own.
            if (figures.restarts == restarts)
                break;
            harness.reset();
            harness = start();
            ++figures.restarts;
        }
        storm.one();
        ++figures.events;
    }
    harness.reset();
    qApp->removeEventFilter(&storm);
    return figures;
}

} // namespace rt::testing

int rtStormMain(int argc, char** argv, const rt::Project& project)
{
    // The platform the environment names (a real X server for the storm on a desktop), else offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Whatever the storm does to files, it does in a folder of its own, as a home of its own.
    QTemporaryDir sandbox;
    if (!sandbox.isValid() || !QDir::setCurrent(sandbox.path())) {
        std::fprintf(stderr, "no folder for the storm\n");
        return 1;
    }
    qputenv("HOME", sandbox.path().toLocal8Bit());
    QApplication app(argc, argv);
    rt::Application::setUpLook();
    rt::Application::setTesting(true);
    quint32 seed = argc > 1 ? QByteArray(argv[1]).toUInt() : qEnvironmentVariableIntValue("STORM_SEED");
    if (seed == 0)
        seed = 20261222;
    int events = argc > 2 ? QByteArray(argv[2]).toInt() : qEnvironmentVariableIntValue("STORM_EVENTS");
    if (events <= 0)
        events = 2000;
    int restarts = argc > 3 ? QByteArray(argv[3]).toInt() : qEnvironmentVariableIntValue("STORM_RESTARTS");
    if (restarts <= 0)
        restarts = 150;
    std::printf("storm of %s on %s: seed %u, %d events, at most %d restarts\n", qPrintable(project.title),
                qPrintable(QGuiApplication::platformName()), seed, events, restarts);
    std::fflush(stdout);
    const QStringList answers = qEnvironmentVariable("STORM_ANSWERS").split(u'|', Qt::SkipEmptyParts);
    const rt::testing::StormFigures f = rt::testing::runStorm(project, seed, events, restarts, answers);
    std::printf("came through: %d events, %d restarts, %d boxes answered, %d clipboards offered by another program\n",
                f.events, f.restarts, f.boxesAnswered, f.offers);
    return 0;
}
