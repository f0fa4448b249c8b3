// What the gamepad input costs while the game waits: the window's event loop left alone for a
// while, without the gamepad input, with it and no pad connected (nothing may be read then:
// the share must stay that of the plain loop), and with a virtual pad connected (read 125
// times a second). Counter CpuShare: process CPU time over wall time.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_gamepad_idle
#include "game/Game.h"
#include "game/QuietHost.h"
#include "shell/input/GamepadInput.h"
#include "shell/input/InputMapper.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>

namespace {

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// 0: the event loop alone; 1: with the gamepad input, no pad; 2: with one virtual pad.
void BM_IdleEventLoop(benchmark::State& state) {
    TQuietHost host;
    TGame game(host);
    QWidget window;
    TInputMapper input(game, window, [] { return QRect(); });
    std::unique_ptr<TGamepadInput> pads;
    int virtualPad = -1;
    if (state.range(0) >= 1) {
        pads = TGamepadInput::Create(input);
        if (!pads) {
            state.SkipWithError("SDL's game controllers cannot start here");
            return;
        }
    }
    if (state.range(0) == 2) {
        virtualPad =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        pads->Pump();
    }
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double c0 = ProcessSeconds();
        const auto w0 = std::chrono::steady_clock::now();
        QEventLoop loop;
        QTimer::singleShot(250, &loop, &QEventLoop::quit);
        loop.exec();
        cpu += ProcessSeconds() - c0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    }
    state.counters["CpuShare"] = wall > 0 ? cpu / wall : 0;
    if (pads)
        state.counters["Reading"] = pads->Polling() ? 1 : 0;
    if (virtualPad >= 0)
        SDL_JoystickDetachVirtual(virtualPad);
}

} // namespace

BENCHMARK(BM_IdleEventLoop)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(8)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
