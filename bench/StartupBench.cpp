// Start-up of the program against a bare Qt window of the same size, in one
// run: alternating starts, medians of time to first frame and of peak
// resident memory, and the ratios with their targets.
//   startup_bench PROGRAM_PROBE BARE_PROBE TEXT_PROBE [ROUNDS]
// The window with one line of text is no target: it shows how much of the
// difference the font database takes, which any window with text pays.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Start {
    double milliseconds;
    long peakKiB;
};

long long NowNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

bool RunOnce(const char *probe, Start &start)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    const std::string startNs = std::to_string(NowNs());
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl(probe, probe, startNs.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    char buffer[64] = {};
    const ssize_t got = read(pipeFds[0], buffer, sizeof buffer - 1);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    start.milliseconds = std::atof(buffer);
    start.peakKiB = usage.ru_maxrss;
    return true;
}

template <class T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 21;
    constexpr int probes = 3;
    std::vector<double> ms[probes];
    std::vector<long> kib[probes];
    // One start each, not measured: fonts and libraries into the page cache.
    for (int p = 0; p < probes; ++p) {
        Start warm{};
        RunOnce(argv[1 + p], warm);
    }
    for (int round = 0; round < rounds; ++round) {
        // Rotate the order so that no probe always comes first.
        for (int i = 0; i < probes; ++i) {
            const int p = (round + i) % probes;
            Start start{};
            if (!RunOnce(argv[1 + p], start)) {
                std::fprintf(stderr, "startup_bench: %s failed to start or paint\n", argv[1 + p]);
                return 2;
            }
            ms[p].push_back(start.milliseconds);
            kib[p].push_back(start.peakKiB);
        }
    }
    const std::vector<double> &programMs = ms[0], &bareMs = ms[1], &textMs = ms[2];
    const std::vector<long> &programKiB = kib[0], &bareKiB = kib[1], &textKiB = kib[2];
    const double timeRatio = Median(programMs) / Median(bareMs);
    const double memoryRatio = static_cast<double>(Median(programKiB)) / static_cast<double>(Median(bareKiB));
    const bool timeOk = timeRatio <= 1.15;
    const bool memoryOk = memoryRatio <= 1.2;
    std::printf("%s  start-up time to first frame vs bare window: %.3fx (limit 1.15x)\n"
                "    program %.1f ms, bare window %.1f ms (medians of %d starts each)\n",
                timeOk ? "PASS" : "FAIL", timeRatio, Median(programMs), Median(bareMs), rounds);
    std::printf("%s  start-up peak memory vs bare window: %.3fx (limit 1.2x)\n"
                "    program %ld KiB, bare window %ld KiB\n",
                memoryOk ? "PASS" : "FAIL", memoryRatio, Median(programKiB), Median(bareKiB));
    std::printf("info  against the same window with one line of text: time %.3fx (%.1f ms), memory %.3fx (%ld KiB)\n",
                Median(programMs) / Median(textMs), Median(textMs),
                static_cast<double>(Median(programKiB)) / static_cast<double>(Median(textKiB)), Median(textKiB));
    return timeOk && memoryOk ? 0 : 1;
}
