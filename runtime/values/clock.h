#pragma once

#include <QDateTime>
#include <functional>
#include <vector>

namespace rt {

// The clock every program reads. In normal runs it follows the system clock; tests put it in
// manual mode, set it and advance it, and the runtime's timers fire from those advances instead
// of from real time, so no test waits for the wall clock.
class Clock
{
public:
    static QDateTime current();
    static bool isManual();

    static void setManual(const QDateTime& at);
    static void advance(qint64 ms); // manual mode only: moves the clock and fires due listeners
    static void setSystem();

    // Called after each manual advance with the new time; timers use it to fire.
    using Listener = std::function<void(qint64 msSinceEpoch)>;
    static int addListener(Listener listener);
    static void removeListener(int id);
};

} // namespace rt
