#pragma once

#include <filesystem>

namespace bm::platform {

/// The baked assets: beside the executable in a build tree, in ../share/brindlemoor once installed.
/// Throws if they are in neither place.
std::filesystem::path AssetFolder();

/// Where the save lives unless the player says otherwise. Throws if the user has no home.
std::filesystem::path DefaultDataFolder();

}  // namespace bm::platform
