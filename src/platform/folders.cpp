/*
 * Works out folder paths from the executable's place and the environment, without creating any.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

namespace bm::platform {
namespace {

namespace fs = std::filesystem;

fs::path PathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path AssetFolder() {
    // The link leads to the running program, whatever the working directory. For /usr/bin/game,
    // this tries /usr/bin/assets, then /usr/share/brindlemoor.
    const fs::path programs = fs::canonical("/proc/self/exe").parent_path();
    const fs::path built = programs / "assets";
    const fs::path installed = programs.parent_path() / "share/brindlemoor";
    for (const fs::path& folder : {built, installed}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw std::runtime_error(
        fmt::format("the assets are in neither {} nor {}", built.string(), installed.string()));
}

fs::path DefaultDataFolder() {
    // An unset variable comes back as an empty path, which is not absolute, so it falls through to
    // HOME as a relative one does.
    if (const fs::path data = PathInEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "brindlemoor";
    if (const fs::path home = PathInEnvironment("HOME"); !home.empty())
        return home / ".local/share/brindlemoor";
    throw std::runtime_error("HOME is not set, so the save has no place; name one with --data-dir");
}

}  // namespace bm::platform
