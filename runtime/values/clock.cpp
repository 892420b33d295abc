/*
 * Gives the time from the system or, in manual mode, from a stored time that advance moves in
 * short steps, telling the listeners after each one. Mode, time and listeners live in one state
 * shared by the whole process.
 */
#include "clock.h"

#include <map>

namespace rt {
namespace {
struct ClockState
{
    bool manual = false;
    QDateTime manualAt;
    int nextId = 1;
    std::map<int, Clock::Listener> listeners;
};

ClockState& state()
{
    static ClockState s;
    return s;
}
} // namespace

QDateTime Clock::current() { return state().manual ? state().manualAt : QDateTime::currentDateTime(); }

bool Clock::isManual() { return state().manual; }

void Clock::setManual(const QDateTime& at)
{
    state().manual = true;
    state().manualAt = at;
}

void Clock::advance(qint64 ms)
{
    if (!state().manual)
        return;
    // Step in small increments so that timers see every interval they span, in order.
    const qint64 step = 10;
    // An advance of 25 ms takes steps of 10, 10 and 5; zero or less moves nothing.
    while (ms > 0) {
        const qint64 d = std::min(step, ms);
        state().manualAt = state().manualAt.addMSecs(d);
        ms -= d;
        const qint64 at = state().manualAt.toMSecsSinceEpoch();
        // Copy: a listener may add or remove listeners.
        const auto listeners = state().listeners;
        // A listener removed earlier in the same step is skipped; one added during it waits for
        // the next step.
        for (const auto& [id, listener] : listeners)
            if (state().listeners.count(id))
                listener(at);
    }
}

void Clock::setSystem() { state().manual = false; }

int Clock::addListener(Listener listener)
{
    const int id = state().nextId++;
    state().listeners.emplace(id, std::move(listener));
    return id;
}

void Clock::removeListener(int id) { state().listeners.erase(id); }

} // namespace rt
