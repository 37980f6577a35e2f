#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/manifest.h"
#include "engine/assets/sprite_index.h"

namespace bm {

struct Image;

/// A baked picture. Sprites live as long as the assets and are passed by pointer; null shows nothing.
struct Sprite : BakedSprite {
    std::string name;
    std::uint64_t bitmap_id = 0;  ///< The same for sprites that share their pixels.

    bool IsEmpty() const { return bitmaps.front().size == 0; }
};

/// Every sprite that the bake has made. Their pixels stay on disk until they are asked for.
class SpriteIndex {
public:
    /// Reads only files that the manifest lists, which must outlive the index.
    explicit SpriteIndex(const Manifest& manifest);

    const Sprite* Find(std::string_view name) const;
    /// In name order.
    const std::vector<Sprite>& All() const { return sprites_; }
    /// The sprite's pixels at `detail` times the density of its fine bitmap, at most 1. Throws `AssetError`.
    Image Decode(const Sprite& sprite, float detail) const;

private:
    void CheckPacks() const;

    const Manifest& manifest_;
    std::vector<Sprite> sprites_;
};

}  // namespace bm
