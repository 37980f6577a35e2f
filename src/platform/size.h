#pragma once

#include <optional>
#include <string_view>

namespace bm::platform {

struct Size {
    int width, height;
};

/// Reads "540x960". Nothing if it is malformed, or too small or too large for a screen.
std::optional<Size> ParseSize(std::string_view text);

}  // namespace bm::platform
