/*
 * Plays rounds of random mischief on the game and counts those that fail. Each round takes its
 * save, phone and dice from its seed and runs the save as a script. It then alternates romps,
 * returns to the farm and inspections until its game time is up. An exception during play fails
 * the round, prints the journal, and leaves a picture if the game still runs. A crash prints the
 * journal too, through a global pointer to the current round's journal.
 */
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>

#include "engine/assets/files.h"
#include "engine/fault.h"
#include "monkey/inspection.h"
#include "monkey/journal.h"
#include "monkey/monkey.h"
#include "platform/log.h"
#include "platform/png.h"
#include "playtest/interpreter.h"
#include "playtest/session.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

constexpr double LONGEST_ROMP = 240;
/// Above the heap at a round's first inspection: room for a farm to fill up, and for the other farm.
constexpr std::size_t MOST_HEAP_GROWTH = 2 << 20;

struct Options {
    fs::path saves;
    std::uint32_t seed = 1;
    int rounds = 1;
    double minutes = 30;
    std::size_t last_actions = 40;
    bool draw = false;
};

// Global because a signal handler and the sanitizer's hook are handed no context. It points at a
// local of `Round`, which must clear it before that journal goes.
const Journal* open_journal = nullptr;

/// Not safe in a signal handler, but the process is lost anyway.
void PrintJournal() {
    // Emptying the pointer first makes a journal print once, even when the sanitizer's hook and a
    // signal both come here or the printing itself crashes.
    if (const Journal* journal = std::exchange(open_journal, nullptr)) journal->Print();
}

void ReportCrashes() {
    for (const int crash : {SIGSEGV, SIGABRT, SIGFPE, SIGILL}) {
        // Static, so that the handler can reach it without a capture and stay a plain function
        // pointer.
        static struct sigaction before[NSIG];
        struct sigaction report {};
        report.sa_handler = [](int number) {
            PrintJournal();
            // The crash happens again, and then goes to the sanitizer if there is one.
            sigaction(number, &before[number], nullptr);
        };
        sigaction(crash, &report, &before[crash]);
    }
}

// Initialisers run in the order written, so a seed gives the same phone each time. Another roll
// here would change everything the monkey does later with the same dice.
HostOptions AnyPhone(std::uint32_t seed, Chance& chance, bool draw) {
    using enum platform::Language;
    constexpr platform::Size SIZES[] = {{540, 960}, {1080, 2340}, {768, 1024}};
    constexpr std::array LANGUAGES{ENGLISH, JAPANESE, CHINESE_SIMPLIFIED, CHINESE_TRADITIONAL};
    return {.seed = seed,
            .size = chance.Pick(SIZES),
            .language = chance.Pick(LANGUAGES),
            .native = !chance.OneIn(4),
            .blank_captures = !draw};
}

fs::path SaveFor(std::uint32_t seed, const fs::path& folder) {
    std::vector<fs::path> saves;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".save") saves.push_back(file);
    }
    if (saves.empty()) throw std::runtime_error("there is no save in " + folder.string());
    // A directory lists its files in no fixed order, so sorting is what ties a seed to a save:
    // with three saves, seed 7 takes index 1.
    std::ranges::sort(saves);
    return saves[seed % saves.size()];
}

void Play(Session& game, Monkey& monkey, Chance& chance, double seconds) {
    std::optional<std::size_t> first_heap;
    while (monkey.SecondsPlayed() < seconds) {
        // The last romp is cut to the time left. Returning and inspecting take game time as well,
        // so a round may run over.
        monkey.Romp(std::min(chance.Span(10, LONGEST_ROMP), seconds - monkey.SecondsPlayed()));
        monkey.ReturnToFarm();
        Inspect(monkey, game.host().audio());

        game.host().audio().played.clear();
        // Pictures are kept as they are first drawn, which would look like a leak.
        if (!game.host().options().blank_captures) continue;
        const std::size_t heap = mallinfo2().uordblks;
        // The baseline is read after the first romp and inspection, so what loading and early play
        // allocate is not counted as growth. A later reading more than 2 MiB above it fails.
        if (!first_heap) first_heap = heap;
        if (heap > *first_heap + MOST_HEAP_GROWTH)
            throw std::runtime_error(
                fmt::format("the heap has grown from {} to {} bytes", *first_heap, heap));
    }
}

/// Everything about a round follows from its seed. Adds the seconds that were played, and says if all was
/// well.
bool Round(std::uint32_t seed, const Options& options, double& seconds) {
    const fs::path save = SaveFor(seed, options.saves);
    const std::string title = fmt::format("seed {} ({})", seed, save.stem().string());
    Journal journal(title, options.last_actions);
    open_journal = &journal;

    Chance chance(seed);
    Session game(AnyPhone(seed, chance, options.draw));
    Interpreter(game).RunScript(ReadFile(save), save);
    Monkey monkey(game, chance, journal);
    bool passed = true;
    try {
        Play(game, monkey, chance, options.minutes * 60);
    } catch (const std::exception& error) {
        passed = false;
        PrintJournal();
        LogError(fmt::format("FAILED {}: {}", title, error.what()));
        // The game may have quit by the time of the failure, and then there is no picture to take.
        if (game.IsRunning()) platform::WritePng(game.host().Draw(), fmt::format("monkey-{}.png", seed));
    }
    open_journal = nullptr;
    seconds += monkey.SecondsPlayed();
    return passed;
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App app("Plays the game at random and checks that nothing breaks. See docs/playtest.md.");
    app.add_option("saves", options.saves, "The folder of saves to start from")->required();
    app.add_option("--seed", options.seed, "The first round's seed; the others count on (1)");
    app.add_option("--rounds", options.rounds, "How many rounds (1)");
    app.add_option("--minutes", options.minutes, "The game time of a round (30)");
    app.add_option("--last", options.last_actions, "How many actions a failure prints (40)");
    app.add_flag("--draw", options.draw, "Draw a frame now and then, and leave the heap unchecked");
    CLI11_PARSE(app, argc, argv);

    ReportCrashes();
    double seconds = 0;
    int failures = 0;
    // With --seed 5 and --rounds 3 the seeds are 5, 6 and 7, so a failed round can be played again
    // alone by its seed.
    for (int round = 0; round < options.rounds; ++round)
        failures += !Round(options.seed + round, options, seconds);
    fmt::print("{} rounds, {:.1f} hours of game time, {} failed\n", options.rounds, seconds / 3600, failures);
    return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace bm

/// The address sanitizer calls this before its report.
extern "C" void __asan_on_error() { bm::PrintJournal(); }

int main(int argc, char** argv) {
    return bm::RunProgram("monkey", [=] { return bm::Run(argc, argv); });
}
