/*
 * Drives one control's periodic event from either of two sources, chosen once at construction: a
 * Qt timer, or a listener on the manual clock. Both end in tick(), and both setters go through
 * restart(), so changing either property begins a full new interval.
 */
#include "timer.h"

#include "values/clock.h"

#include <QTimer>

namespace rt {

Timer::Timer(Form* form, const ObjectDescription& d, QWidget*) : Control(form, d)
{
    if (Clock::isManual()) {
        listener_ = Clock::addListener([this](qint64 now) {
            if (enabled_ && interval_ > 0 && now >= dueAt_) {
                // Set before the handler runs, so a restart made inside it stands. Counted from
                // now, not from the missed time: due at 100 with interval 100 and called at 350,
                // it ticks once and is next due at 450.
                dueAt_ = now + interval_;
                tick();
            }
        });
    } else {
        timer_ = new QTimer(this);
        timer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer_, &QTimer::timeout, this, [this] { tick(); });
    }
}

Timer::~Timer()
{
    if (listener_)
        Clock::removeListener(listener_);
}

void Timer::setInterval(int ms)
{
    interval_ = std::max(0, ms);
    restart();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

void Timer::restart()
{
    if (timer_) {
        if (enabled_ && interval_ > 0)
            timer_->start(interval_);
        else
            timer_->stop();
    } else {
        dueAt_ = Clock::current().toMSecsSinceEpoch() + interval_;
    }
}

void Timer::tick()
{
    // One tick at a time: a tick that comes while a handler of this timer runs is dropped.
    static thread_local bool inTick = false;
    if (inTick)
        return;
    inTick = true;
    raise(QStringLiteral("Timer"));
    inTick = false;
}

void Timer::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Interval"))
        setInterval(value.toInt());
    else if (name == QLatin1String("Enabled"))
        setEnabled(value.toBool());
    else
        Control::applyProperty(name, value);
}

} // namespace rt
