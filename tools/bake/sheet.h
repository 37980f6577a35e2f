#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bm {

/// Draws the baked sprites whose names match the patterns side by side, at `scale` pixels to the SVG unit.
void WriteContactSheet(const std::filesystem::path& baked, const std::vector<std::string>& patterns,
                       float scale, const std::filesystem::path& png);

}  // namespace bm
