// Start-up against the toolkit's floor: the whole game process, from its start to its first
// frame on screen, against a bare Qt window of the same size built here (floor_window), in
// interleaved rounds of one run. Counters (medians of the rounds): FloorMs and GameMs, the
// time to the first frame; FrameRatio, the game's time over the floor's; FloorMiB and GameMiB,
// the resident memory (VmRSS) after the first frame, and MemoryRatio; GameThreads, the
// game's threads then. TextMs and TextMiB: the floor that also writes a line of text, for the
// share of the fonts' start (the game's first frame has text, the bare floor none). The game
// starts as on any day but the first (its settings file exists). Both programs print their figures
// after their first frame and quit (the game when STAKKATO_REPORT_FIRST_FRAME is set). The game
// runs with settings folders of its own, so the player's files are not touched. Run on a display,
// for example: xvfb-run -a build-test/bench/bench_startup
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct TFirstFrame {
    double Ms = 0;
    long RssKiB = 0;
    int Threads = 0;
};

// The environment of this process with `extra` set over it.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
    std::vector<std::string> all(extra);
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        if (std::none_of(extra.begin(), extra.end(),
                         [&](const std::string& x) { return x.rfind(name + "=", 0) == 0; }))
            all.push_back(entry);
    }
    return all;
}

// Starts `program`, waits for its first-frame line (at most 30 s) and for its end; nothing
// when it does not report.
std::optional<TFirstFrame> Run(const std::string& program, const std::vector<std::string>& env,
                               const char* argument = nullptr) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(argument),
                            nullptr};
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    std::optional<TFirstFrame> result;
    const auto deadline = start + std::chrono::seconds(30);
    while (!result) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{out[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[512];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        const auto now = std::chrono::steady_clock::now();
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > 65536)
            break;
        const std::size_t at = text.find("first-frame ");
        if (at == std::string::npos || text.find('\n', at) == std::string::npos)
            continue;
        TFirstFrame frame;
        frame.Ms = std::chrono::duration<double, std::milli>(now - start).count();
        if (std::sscanf(text.c_str() + at, "first-frame rss-kib=%ld threads=%d", &frame.RssKiB,
                        &frame.Threads) == 2)
            result = frame;
        else
            break;
    }
    close(out[0]);
    if (!result)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return result;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    char folder[] = "/tmp/stakkato-startup-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string home(folder);
    const std::vector<std::string> gameEnv =
        Environment({"STAKKATO_REPORT_FIRST_FRAME=1", "XDG_CONFIG_HOME=" + home + "/config",
                     "XDG_DATA_HOME=" + home + "/data", "XDG_CACHE_HOME=" + home + "/cache"});
    const std::vector<std::string> floorEnv = Environment({});
    std::filesystem::create_directories(home + "/config/Stakkato");
    std::FILE* boot = std::fopen((home + "/config/Stakkato/boot.ini").c_str(), "w");
    if (boot)
        std::fclose(boot);

    // Another build of the game may be measured in its place (for figures before a change).
    const char* other = std::getenv("STAKKATO_STARTUP_GAME");
    const std::string gameProgram = other && *other ? other : STAKKATO_PROGRAM;
    // A round of each first: the first start of the game writes its settings, and both load
    // their libraries into the page cache.
    Run(gameProgram, gameEnv);
    Run(FLOOR_PROGRAM, floorEnv);
    std::vector<double> floorMs, gameMs, floorRss, gameRss, gameThreads, textMs, textRss;
    for (auto _ : state) {
        const auto floor = Run(FLOOR_PROGRAM, floorEnv);
        const auto game = Run(gameProgram, gameEnv);
        const auto text = Run(FLOOR_PROGRAM, floorEnv, "text");
        if (!floor || !game || !text) {
            state.SkipWithError("a program did not report its first frame");
            break;
        }
        floorMs.push_back(floor->Ms);
        gameMs.push_back(game->Ms);
        floorRss.push_back(floor->RssKiB / 1024.0);
        gameRss.push_back(game->RssKiB / 1024.0);
        gameThreads.push_back(game->Threads);
        textMs.push_back(text->Ms);
        textRss.push_back(text->RssKiB / 1024.0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    if (gameMs.empty())
        return;
    state.counters["FloorMs"] = Median(floorMs);
    state.counters["GameMs"] = Median(gameMs);
    state.counters["FrameRatio"] = Median(gameMs) / Median(floorMs);
    state.counters["FloorMiB"] = Median(floorRss);
    state.counters["GameMiB"] = Median(gameRss);
    state.counters["MemoryRatio"] = Median(gameRss) / Median(floorRss);
    state.counters["GameThreads"] = Median(gameThreads);
    state.counters["TextMs"] = Median(textMs);
    state.counters["TextMiB"] = Median(textRss);
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
