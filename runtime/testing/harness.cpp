// The harness's own life: a program started inside the test with the clock set, and reset
// after it; the events that are due, the clock moved on; and the small helpers tests share.
#include "harness.h"

#include "values/clock.h"
#include "values/error.h"

#include <QAccessible>
#include <QApplication>

namespace rt::testing {

Harness::Harness(const Project& project, const QDateTime& clock)
{
    // Set before the start, so that startup code already reads this time.
    Clock::setManual(clock);
    start(project);
}

Harness::Harness(const Project& project, Boxes) : answering_(false)
{
    Clock::setManual(QDateTime(QDate(2006, 11, 30), QTime(10, 0, 0)));
    start(project);
}

Harness::Harness(const Project& project, const std::vector<std::pair<QString, QString>>& answersAtStart,
                 const QDateTime& clock)
{
    Clock::setManual(clock);
    // Queued before start(), since a box shown during startup waits for its answer inside that
    // call.
    for (const auto& [button, text] : answersAtStart)
        answerNextBox(button, text);
    start(project);
}

Harness::Harness(const Project& project, const std::function<void(Harness&)>& queueAnswersAtStart)
{
    Clock::setManual(QDateTime(QDate(2006, 11, 30), QTime(10, 0, 0)));
    // No program is running yet when this is called.
    queueAnswersAtStart(*this);
    start(project);
}

void Harness::start(const Project& project)
{
    // Clears what an earlier program left. The watcher must be in place before the program starts,
    // or its startup boxes would go unnoticed.
    Application::reset();
    watchBoxes();
    Application::start(project);
    processEvents();
    for (Form* f : Application::loadedForms())
        if (f->Visible()) {
            f->window()->activateWindow();
            (void)QTest::qWaitForWindowActive(f->window());
        }
}

Harness::~Harness()
{
    // Deleting the watcher also cancels the answers it has scheduled, as it is their timers'
    // context object.
    qApp->removeEventFilter(watcher_);
    delete watcher_;
    Application::reset();
    processEvents();
    Clock::setSystem();
}

void Harness::processEvents()
{
    QCoreApplication::processEvents();
    // processEvents() alone does not carry out deleteLater() requests, so they are sent
    // explicitly; the second pass handles whatever the deletions post.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void Harness::advance(qint64 ms)
{
    Clock::advance(ms);
    processEvents();
}

int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        // Exceptions of other types pass through to the caller.
        return e.Number();
    }
    return 0;
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace rt::testing
