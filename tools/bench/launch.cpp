/*
 * Runs the real game and a bare window as separate processes on a virtual display, and compares
 * their first frame, peak memory and CPU use. The display must be up and the environment set
 * before either starts, because they inherit the variables. What they print tells when each has
 * reached the next stage.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>

#include "bench/child.h"
#include "bench/farm.h"
#include "bench/measures.h"
#include "bench/report.h"
#include "bench/timing.h"
#include "platform/clock.h"

namespace bm {
namespace {

constexpr double FIRST_FRAME_OVER_FLOOR_MS = 300;
constexpr double MEMORY_OVER_FLOOR_MB = 96;
constexpr double MINIMISED_PERCENT = 1;

using Command = std::vector<std::string>;
using Seconds = std::chrono::duration<double>;

double FirstFrameMilliseconds(const Command& command, int launches) {
    std::vector<double> times;
    for (int i = 0; i < launches; ++i) {
        // Declared outside the timed work, so that ending the program and waiting for it do not
        // count towards its start.
        std::optional<Child> program;
        times.push_back(CostOf([&] { program.emplace(command).AwaitLine("*FIRST FRAME*"); }).wall);
    }
    return Median(times);
}

double PercentOfCore(const Child& program, Seconds span) {
    const double before = program.CpuMilliseconds();
    const Cost sleep = CostOf([&] { std::this_thread::sleep_for(span); });
    // Divides by the time that really passed, as a sleep can overrun: 50 ms of CPU in 5000 ms is 1
    // percent.
    return 100 * (program.CpuMilliseconds() - before) / sleep.wall;
}

}  // namespace

void MeasureLaunch(const Trial& trial) {
    const std::string size = fmt::format("{}x{}", trial.size.width, trial.size.height);
    Child display({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", size + "x24"});
    // Xvfb writes the number of its display once it is ready, so this line also waits for it. A
    // line "99" becomes ":99".
    setenv("DISPLAY", (":" + display.AwaitLine("[0-9]*")).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    // It mixes the sound as for a real device.
    setenv("SDL_AUDIODRIVER", "dummy", true);

    Farm farm(trial.Save(), {.now = platform::SystemTicks()});
    // The game is about to run on this farm's data folder, so the save is closed here first.
    farm.host().CloseSave();
    const Command empty_window{BuildFolder() / "empty_window", size};
    const Command real_game{BuildFolder() / "brindlemoor", "--debug", "--size", size, "--data-dir",
                            farm.host().DataFolder()};

    const int launches = trial.quick ? 1 : 7;
    const double floor = FirstFrameMilliseconds(empty_window, launches);
    Print({"first frame, median", "ms", FirstFrameMilliseconds(real_game, launches), floor,
           floor + FIRST_FRAME_OVER_FLOOR_MS});

    const Seconds span(trial.quick ? 0.1 : 5);
    // Both end before the display does, since it was declared earlier.
    Child empty(empty_window), game(real_game);
    empty.AwaitLine("*FIRST FRAME*");
    game.AwaitLine("*FIRST FRAME*");
    std::this_thread::sleep_for(span);
    Print({"memory, peak", "MB", game.PeakMegabytes(), empty.PeakMegabytes(),
           empty.PeakMegabytes() + MEMORY_OVER_FLOOR_MB});

    if (std::system("xdotool search --name '^Brindlemoor$' windowunmap") != 0)
        throw std::runtime_error("cannot minimise the game");
    // The sample starts after the pause is reported, so that frames drawn before it do not count.
    game.AwaitLine("*PAUSE*");
    Print({"share of a core while minimised", "%", PercentOfCore(game, span), PercentOfCore(empty, span),
           MINIMISED_PERCENT, 2});
}

}  // namespace bm
