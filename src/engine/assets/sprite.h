#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace bm {

/// A baked picture. Sprites live as long as the assets and are passed by pointer; null shows nothing.
struct Sprite {
    std::string name;
    Rect bounds;  ///< World units about the pivot.
};

/// Every sprite that the bake has made.
class SpriteIndex {
public:
    explicit SpriteIndex(const std::filesystem::path& baked_folder);
    const Sprite* Find(std::string_view name) const;
};

}  // namespace bm
