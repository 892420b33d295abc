#include "first_show_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdlib>

namespace rt {

namespace {
class FirstExposeWatcher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Expose && qobject_cast<QWindow*>(o) && static_cast<QWindow*>(o)->isExposed()) {
            // Leave at once: what is measured is the way to the first window, not the way out.
            std::_Exit(0);
        }
        return false;
    }
};
} // namespace

void exitOnFirstShowIfAsked(QObject* application)
{
    if (qEnvironmentVariableIsSet("FORMS_EXIT_ON_FIRST_SHOW"))
        application->installEventFilter(new FirstExposeWatcher(application));
}

} // namespace rt
