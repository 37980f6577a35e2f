/*
 * Parses the options, plays one game until its ending or the hour limit, and reports success or
 * failure through the exit code.
 */
#include <limits>

#include <CLI/CLI.hpp>

#include "bot/career.h"
#include "bot/player.h"
#include "platform/log.h"

int main(int argc, char** argv) {
    bm::HostOptions options;
    std::filesystem::path shots;
    double hours = std::numeric_limits<double>::infinity();

    CLI::App app("Plays the game to its ending, by touch alone. See docs/playtest.md.");
    app.add_option("--seed", options.seed, "The seed of all chance (1)");
    app.add_option("--hours", hours, "Stop after playing so long (at the ending)");
    app.add_option("--data-dir", options.data_folder, "Where the save is (a temporary folder)");
    app.add_option("--shots", shots, "A folder for a picture of each milestone");
    CLI11_PARSE(app, argc, argv);

    // Lives outside the try so that the handler can still use it. It stays empty if the
    // constructor throws, and then no milestone is recorded.
    std::optional<bm::bot::Player> player;
    try {
        bm::bot::PlayToTheEnd(player.emplace(options, shots), hours);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        bm::LogError(std::string("bot: ") + error.what());
        if (player) player->Milestone("stuck");
        return EXIT_FAILURE;
    }
}
