// Times the app's cold start to its first painted screen and its peak memory, side by side with
// a bare window of the same size, each a whole process run in turn with a fresh home folder. Each
// program reports the moment of its first flushed frame ("first paint <monotonic nanoseconds>" on
// standard output) and quits; the peak memory is the kernel's account of the finished process.
//
//   bench_startup [--runs N] [APP BARE]
//
// Without a display the programs run on the offscreen platform.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Run {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

long long nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The first-paint time a program wrote to `fd`, or -1.
long long readFirstPaint(int fd) {
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        output.append(buffer, size_t(n));
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("first paint ", 0) == 0)
            return std::atoll(line.c_str() + 12);
    }
    return -1;
}

// Starts `program` with a private home, waits for it and returns its time to first paint and its
// peak memory.
Run runOnce(const std::string& program, bool withText = false) {
    char folder[] = "/tmp/brisvane-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    const std::string home = folder;
    int output[2];
    if (pipe(output) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const long long start = nowNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
        setenv("BRISVANE_QUIT_AFTER_FIRST_PAINT", "1", 1);
        if (withText)
            setenv("BRISVANE_BARE_WINDOW_TEXT", "1", 1);
        if (!getenv("QT_QPA_PLATFORM") && !getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        close(output[0]);
        if (dup2(output[1], STDOUT_FILENO) < 0 || !freopen("/dev/null", "w", stderr))
            _exit(126);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    const long long firstPaint = readFirstPaint(output[0]);
    close(output[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        std::perror("run");
        std::exit(1);
    }
    std::filesystem::remove_all(home);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || firstPaint < 0) {
        std::fprintf(stderr, "%s did not report a first paint and exit cleanly (status %d)\n",
                     program.c_str(), status);
        std::exit(1);
    }
    return {(firstPaint - start) / 1e6, usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 10;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            programs.push_back(argument);
    }
    if (programs.empty())
        programs = {BRISVANE_APP_BIN, BRISVANE_BARE_WINDOW_BIN};
    if (programs.size() != 2) {
        std::fprintf(stderr, "usage: %s [--runs N] [APP BARE]\n", argv[0]);
        return 2;
    }

    // One warm-up each fills the file cache; then the two take turns so that drift hits both.
    runOnce(programs[0]);
    runOnce(programs[1]);
    runOnce(programs[1], true);
    std::vector<double> appTimes, bareTimes, appPeaks, barePeaks, timeRatios, peakRatios;
    std::vector<double> textTimes, textPeaks, textTimeRatios, textPeakRatios;
    for (int i = 0; i < runs; ++i) {
        const Run app = runOnce(programs[0]);
        const Run bare = runOnce(programs[1]);
        const Run text = runOnce(programs[1], true);
        textTimes.push_back(text.milliseconds);
        textPeaks.push_back(text.peakMegabytes);
        textTimeRatios.push_back(app.milliseconds / text.milliseconds);
        textPeakRatios.push_back(app.peakMegabytes / text.peakMegabytes);
        appTimes.push_back(app.milliseconds);
        bareTimes.push_back(bare.milliseconds);
        appPeaks.push_back(app.peakMegabytes);
        barePeaks.push_back(bare.peakMegabytes);
        timeRatios.push_back(app.milliseconds / bare.milliseconds);
        peakRatios.push_back(app.peakMegabytes / bare.peakMegabytes);
    }

    std::printf("medians of %d runs each\n", runs);
    std::printf("%-28s %10s %12s\n", "", "time (ms)", "peak (MiB)");
    std::printf("%-28s %10.0f %12.1f\n", "app to first painted screen", median(appTimes), median(appPeaks));
    std::printf("%-28s %10.0f %12.1f\n", "bare window painted once", median(bareTimes), median(barePeaks));
    std::printf("%-28s %10.2f %12.2f\n", "app / bare (pairwise)", median(timeRatios), median(peakRatios));
    std::printf("%-28s %10.0f %12.1f\n", "bare window with CJK text", median(textTimes), median(textPeaks));
    std::printf("%-28s %10.2f %12.2f\n", "app / bare with text", median(textTimeRatios),
                median(textPeakRatios));
    return 0;
}
