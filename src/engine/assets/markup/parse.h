#pragma once

#include <filesystem>

#include "engine/assets/node.h"

namespace bm {

/// The root element of a file, unexpanded. Messages name the file from the `assets` folder on.
Node ParseMarkup(const std::filesystem::path& assets, const std::filesystem::path& file,
                 std::string_view root_name);

}  // namespace bm
