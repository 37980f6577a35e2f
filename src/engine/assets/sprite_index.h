#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math.h"

namespace bm {

/// Where one compressed bitmap lies in its picture's pack.
struct PackedBitmap {
    std::uint32_t offset = 0, size = 0;
    std::int32_t width = 0, height = 0;
};

/// What baking knows of a sprite. Lengths are world units, y up.
struct BakedSprite {
    Rect bounds;                          ///< Around the pivot. An empty sprite has no size.
    Vec2 border_min{0, 0};                ///< The left and bottom slices.
    Vec2 border_max{0, 0};                ///< The right and top slices.
    std::array<PackedBitmap, 2> bitmaps;  ///< The coarse one, then one twice as fine.
    std::uint64_t source_hash = 0;        ///< Lets the next bake keep what has not changed.
};

struct IndexedSprite {
    std::string name;
    BakedSprite baked;
};

/// Lists every sprite of the game, in name order.
inline constexpr std::string_view SPRITE_INDEX_FILE = "sprites.index";
/// The file that holds a sprite's bitmaps, relative to the baked folder.
std::string PackOf(std::string_view sprite_name);

std::vector<IndexedSprite> ReadSpriteIndex(const std::filesystem::path& file);
void WriteSpriteIndex(const std::filesystem::path& file, const std::vector<IndexedSprite>& sprites);

}  // namespace bm
