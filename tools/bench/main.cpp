/*
 * Takes the window's size and the quick flag, runs all measurements on the farm's save and then on
 * the resort's, and sums them up in the exit code. Times over their limit are printed but do not
 * change that code.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "bench/measures.h"
#include "bench/report.h"
#include "engine/fault.h"

namespace bm {
namespace {

int Bench(int argc, char** argv) {
    std::string size_text = "540x960";
    bool quick = false;
    CLI::App app("Measures the fullest farms. Only a fault or too many draw calls make it fail.");
    app.add_option("--size", size_text, "The window, in pixels (540x960)");
    app.add_flag("--quick", quick, "Only show that it runs");
    // The macro itself returns from Bench on a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);
    const auto size = platform::ParseSize(size_text);
    if (!size) throw std::runtime_error("--size: expected a size such as 540x960");

    bool counts_hold = true;
    for (const bool is_resort : {false, true}) {
        const Trial trial{is_resort, *size, quick};
        PrintHeading(fmt::format("{} at {}", trial.Save(), size_text));
        // Unlike &&, this still calls MeasureFrames after an earlier failure, so the second save
        // is measured as well.
        counts_hold &= MeasureFrames(trial);
        MeasureOpenings(trial);
        MeasureLaunch(trial);
    }
    return counts_hold && FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace bm

int main(int argc, char** argv) {
    return bm::RunProgram("bench", [=] { return bm::Bench(argc, argv); });
}
