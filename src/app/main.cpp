/*
 * Starts the program: main prepares the standard streams and signal handling, then runs Play
 * inside RunProgram. Play reads the command line, checks the install against its manifest, loads
 * the assets and runs the game in a window.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/asset_names.h"
#include "app/desktop.h"
#include "engine/assets/assets.h"
#include "engine/assets/manifest.h"
#include "engine/fault.h"
#include "platform/desktop/signals.h"
#include "platform/folders.h"
#include "platform/log.h"

namespace bm {
namespace {

int Play(int argc, char** argv) {
    std::optional<platform::Size> size;
    std::filesystem::path data_folder;
    // A ValidationError is not a CLI::Success, so it passes the catch below and leaves Play for
    // RunProgram to deal with.
    const auto read_size = [&](const std::string& text) {
        size = platform::ParseSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 540x960");
    };

    CLI::App app("A little farm on one screen. Click or touch to play; Escape goes back.", "brindlemoor");
    app.set_version_flag("--version", "Brindlemoor " BRINDLEMOOR_VERSION);
    app.add_option_function<std::string>("--size", read_size,
                                         "The window's size (as tall as the desktop allows)")
        ->type_name("WxH");
    // An empty name, as an unset variable gives, would play the player's own farm.
    const auto name_a_folder = [](const std::string& name) {
        // CLI11 takes an empty result as approval and other text as the error to report.
        return name.empty() ? std::string("expected a folder, not an empty name") : std::string();
    };
    app.add_option("--data-dir", data_folder, "Where the save is ($XDG_DATA_HOME/brindlemoor)")
        ->type_name("DIR")
        ->check(name_a_folder);
    app.add_flag_callback(
        "--debug", [] { SetDebugLog(true); }, "Write the debug log to standard error");
    // Requests for help or the version arrive as exceptions too; exit prints the answer and gives
    // the status to return.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }

    // Before anything reads the install, so that a damaged file is named as such and not by what it breaks.
    const std::filesystem::path asset_folder = platform::AssetFolder();
    CheckManifest(asset_folder);
    // Desktop keeps a reference to the assets, so they are a local that outlives it.
    const Assets assets(asset_folder, GameAssetNames());
    Desktop(assets, data_folder.empty() ? platform::DefaultDataFolder() : data_folder, size).Run();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace bm

int main(int argc, char** argv) {
    bm::OpenMissingStandardStreams();
    bm::platform::HandleDesktopSignals();
    return bm::RunProgram("brindlemoor", [=] { return bm::Play(argc, argv); });
}
