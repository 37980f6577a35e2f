/*
 * Splits the text at its first 'x' and accepts it only if both halves pass the same check.
 */
#include "platform/size.h"

#include <charconv>

namespace bm::platform {
namespace {

constexpr int SHORTEST_SIDE = 64;
constexpr int LONGEST_SIDE = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, side).ptr != end) return {};
    // Empty or overflowing digits also get past the line above, but leave `side` at 0, which is
    // refused here.
    if (side < SHORTEST_SIDE || side > LONGEST_SIDE) return {};
    return side;
}

}  // namespace

std::optional<Size> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return {};
    const auto width = ParseSide(text.substr(0, cross));
    // A second 'x' lands in this half and stops the number early, so "540x960x2" gives nothing.
    const auto height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return {};
    return Size{*width, *height};
}

}  // namespace bm::platform
