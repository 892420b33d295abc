// What both sides of the growth benchmark share: the inputs, the clock, the memory reading and
// the report. Each process runs one job at one size and prints one line per phase:
//   phase NAME MILLISECONDS
//   memory PEAK_KIB START_KIB        (peak resident memory during the job, and at its start)
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

namespace growth {

// Entries in no order: item numbers scattered over the list, words of mixed case, so that a
// sorted list inserts all over and compares past the first letters.
inline QStringList entries(int n)
{
    static const char* const words[] = {"arroz", "Feijão", "farinha", "Óleo", "açúcar", "Café", "sal", "Leite"};
    QStringList out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        const unsigned k = static_cast<unsigned>(i) * 2654435761u;
        out << QStringLiteral("%1 %2").arg(QLatin1String(words[k % 8]), QString::number(k % 1000003u));
    }
    return out;
}

// Indexes visited by ListIndex: hops all over the list, every entry once.
inline std::vector<int> hops(int n)
{
    std::vector<int> out(static_cast<std::size_t>(n));
    const long step = n > 7919 && n % 7919 ? 7919 : 1;
    for (long i = 0; i < n; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<int>(i * step % n);
    return out;
}

// Numbers as a user types them under Brazilian settings, and dates.
inline QStringList numberTexts(int n)
{
    QStringList out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double x = (i % 2 ? -1 : 1) * (i * 37.25 + i % 100 / 100.0);
        out << QString::number(x, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return out;
}
inline QStringList dateTexts(int n)
{
    QStringList out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("%1/%2/%3")
                   .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                   .arg(i / 28 % 12 + 1, 2, 10, QLatin1Char('0'))
                   .arg(1900 + i / 336 % 200);
    return out;
}

inline long statusKib(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').front().toLong();
    return -1;
}

// What the toolkit has left for later (layouts, repaints, deletions) is part of the job.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class Job
{
public:
    // The peak is counted from here: what start-up took is not the job's.
    Job()
    {
        settle();
        if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
        start_ = statusKib("VmRSS");
    }
    // Under valgrind's callgrind each phase is also counted on its own, in instructions (one
    // profile dump per phase, named after it).
    void phase(const char* name, const std::function<void()>& work)
    {
        CALLGRIND_ZERO_STATS;
        QElapsedTimer t;
        t.start();
        work();
        settle();
        CALLGRIND_DUMP_STATS_AT(name);
        std::printf("phase %s %.3f\n", name, t.nsecsElapsed() / 1e6);
    }
    [[noreturn]] void end()
    {
        std::printf("memory %ld %ld\n", statusKib("VmHWM"), start_);
        std::fflush(stdout);
        // Tearing down is no part of the job.
        std::_Exit(0);
    }

private:
    long start_ = 0;
};

inline int sizeArgument(int argc, char** argv, QString* job)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s JOB SIZE\n", argv[0]);
        std::exit(2);
    }
    *job = QString::fromLocal8Bit(argv[1]);
    return std::atoi(argv[2]);
}

} // namespace growth
