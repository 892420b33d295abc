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

template <class T> T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Run measure(const char* path, int runs, const char* arg = nullptr)
{
    std::vector<double> ms;
    std::vector<long> rss;
    runOnce(path, arg); // warm the caches
    for (int i = 0; i < runs; ++i) {
        const Run r = runOnce(path, arg);
        ms.push_back(r.ms);
        rss.push_back(r.maxRssKb);
    }
    return {median(ms), median(rss)};
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BARE_WINDOW PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::getenv("BENCH_RUNS") ? std::atoi(std::getenv("BENCH_RUNS")) : 15;
    // Interleave: measure the bare window beside each program, so both see the same machine state.
    // Ratios against the bare window, and in brackets against the bare window with one line of text.
    std::printf("%-18s %8s %8s %8s %9s %9s %9s %7s %7s %7s %7s\n", "program", "ms", "bare", "text", "KiB",
                "bare KiB", "text KiB", "time x", "[text]", "mem x", "[text]");
    for (int i = 2; i < argc; ++i) {
        const Run bare = measure(argv[1], runs);
        const Run text = measure(argv[1], runs, "--label");
        const Run prog = measure(argv[i], runs);
        std::string name = argv[i];
        name = name.substr(name.find_last_of('/') + 1);
        std::printf("%-18s %8.1f %8.1f %8.1f %9ld %9ld %9ld %7.3f %7.3f %7.3f %7.3f\n", name.c_str(), prog.ms, bare.ms,
                    text.ms, prog.maxRssKb, bare.maxRssKb, text.maxRssKb, prog.ms / bare.ms, prog.ms / text.ms,
                    static_cast<double>(prog.maxRssKb) / bare.maxRssKb,
                    static_cast<double>(prog.maxRssKb) / text.maxRssKb);
    }
    return 0;
}
