#pragma once

#include <filesystem>
#include <vector>

#include "engine/assets/node.h"

namespace bm {

/// Reads every XML file below `folder` and returns the children of their roots in path order, with values,
/// macros, loops and conditions expanded (see docs/assets.md).
std::vector<Node> LoadMarkup(const std::filesystem::path& folder);

}  // namespace bm
