// Start-up of each program against a bare Qt window: time from process start to the first window
// exposed on the X server, and peak memory (resident set), as medians over repeated runs.
// Usage: startup_bench BARE_WINDOW PROGRAM... (DISPLAY must name a running X server)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
struct Run
{
    double ms;
    long maxRssKb;
};

Run runOnce(const char* path, const char* arg = nullptr)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("FORMS_EXIT_ON_FIRST_SHOW", "1", 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        std::freopen("/dev/null", "w", stderr);
        execl(path, path, arg, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not start cleanly\n", path);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

// A figure over repeated runs: its median and the spread between its quartiles.
struct Figure
{
    double median, low, high;
};

Figure summary(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[v.size() / 4], v[(v.size() * 3) / 4]};
}

struct Measured
{
    Figure ms, kib;
};

// The bare window, the text window and the program, one run of each in turn, so that all three
// see the same machine however its state drifts.
struct Trio
{
    Measured bare, text, prog;
};

Trio measureInTurn(const char* yardstick, const char* program, int runs)
{
    std::vector<double> ms[3], kib[3];
    runOnce(yardstick); // warm the caches
    runOnce(yardstick, "--label");
    runOnce(program);
    for (int i = 0; i < runs; ++i) {
        const Run r[3] = {runOnce(yardstick), runOnce(yardstick, "--label"), runOnce(program)};
        for (int k = 0; k < 3; ++k) {
            ms[k].push_back(r[k].ms);
            kib[k].push_back(static_cast<double>(r[k].maxRssKb));
        }
    }
    return {{summary(ms[0]), summary(kib[0])}, {summary(ms[1]), summary(kib[1])}, {summary(ms[2]), summary(kib[2])}};
}

// "1.03 (0.98-1.07)": the ratio of the medians, and of the quartiles' spread.
std::string ratio(const Figure& prog, const Figure& base)
{
    char out[64];
    std::snprintf(out, sizeof out, "%.3f (%.2f-%.2f)", prog.median / base.median, prog.low / base.median,
                  prog.high / base.median);
    return out;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BARE_WINDOW PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::getenv("BENCH_RUNS") ? std::atoi(std::getenv("BENCH_RUNS")) : 25;
    // The bare window with one line of text is measured beside each program, run for run; the
    // plain bare window is shown for reference.
    std::printf("| program | ms | text window ms | bare ms | KiB | text window KiB | time × text window | "
                "memory × text window |\n|---|---:|---:|---:|---:|---:|---:|---:|\n");
    std::vector<double> times, memories;
    for (int i = 2; i < argc; ++i) {
        const auto [bare, text, prog] = measureInTurn(argv[1], argv[i], runs);
        std::string name = argv[i];
        name = name.substr(name.find_last_of('/') + 1);
        std::printf("| %s | %.1f | %.1f | %.1f | %.0f | %.0f | %s | %s |\n", name.c_str(), prog.ms.median,
                    text.ms.median, bare.ms.median, prog.kib.median, text.kib.median, ratio(prog.ms, text.ms).c_str(),
                    ratio(prog.kib, text.kib).c_str());
        std::fflush(stdout);
        times.push_back(prog.ms.median / text.ms.median);
        memories.push_back(prog.kib.median / text.kib.median);
    }
    const Figure t = summary(times), m = summary(memories);
    std::sort(times.begin(), times.end());
    std::sort(memories.begin(), memories.end());
    std::printf("\nOver %zu programs, %d runs each: time × text window median %.3f, from %.3f to %.3f; "
                "memory median %.3f, from %.3f to %.3f.\n",
                times.size(), runs, t.median, times.front(), times.back(), m.median, memories.front(), memories.back());
    return 0;
}
