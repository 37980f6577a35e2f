/*
 * Holds the list of baked sprites in memory and fetches their pixels from pack files on demand.
 * The constructor reads the index, numbers the packs and checks their sizes; afterwards Find looks
 * a sprite up by name and Decode reads one of its two bitmaps.
 */
#include "engine/assets/sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/files.h"
#include "engine/assets/node.h"
#include "platform/image.h"

namespace bm {
namespace {

std::string_view PictureOf(std::string_view sprite_name) {
    return sprite_name.substr(0, sprite_name.rfind('/'));
}

}  // namespace

SpriteIndex::SpriteIndex(const Manifest& manifest) : manifest_(manifest) {
    std::vector<IndexedSprite> listed = ReadSpriteIndex(manifest_.PathOf(SPRITE_INDEX_FILE));
    sprites_.reserve(listed.size());
    std::uint64_t pack = 0;
    for (auto& [name, baked] : listed) {
        // A change of picture between neighbours starts a new number, which fills the upper half
        // of the id above the fine bitmap's offset. Pack 2 with offset 4096 gives 2 * 2^32 + 4096.
        // PictureOf must see `name` before it is moved away.
        if (sprites_.empty() || PictureOf(name) != PictureOf(sprites_.back().name)) ++pack;
        sprites_.push_back({baked, std::move(name), pack << 32 | baked.bitmaps.back().offset});
    }
    CheckPacks();
}

/// Pixels are read only when a sprite is first shown, so a pack that has gone or been cut short would
/// otherwise stop the game in the middle of play.
void SpriteIndex::CheckPacks() const {
    std::string_view picture;
    std::uintmax_t pack_size = 0;
    for (const Sprite& sprite : sprites_) {
        if (sprite.IsEmpty()) continue;
        const std::filesystem::path pack = manifest_.PathOf(PackOf(sprite.name));
        // The exchange remembers the current picture, so a run of sprites from one pack looks up
        // its size once.
        if (PictureOf(sprite.name) != std::exchange(picture, PictureOf(sprite.name)))
            pack_size = PlainFile(pack).size();
        for (const PackedBitmap& bitmap : sprite.bitmaps) {
            // The sum is made in the wide type, so that it cannot wrap round and pass the check.
            if (std::uintmax_t(bitmap.offset) + bitmap.size > pack_size)
                throw AssetError(fmt::format("{}: the file is cut short", pack.string()));
        }
    }
}

const Sprite* SpriteIndex::Find(std::string_view name) const {
    // The binary search depends on the sprites being in name order.
    const auto found = std::ranges::lower_bound(sprites_, name, std::less<>(), &Sprite::name);
    return found != sprites_.end() && found->name == name ? &*found : nullptr;
}

Image SpriteIndex::Decode(const Sprite& sprite, float detail) const {
    const auto& [coarse, fine] = sprite.bitmaps;
    const auto scaled = [&](int side) { return std::max(1, int(std::lround(side * detail))); };
    const int width = scaled(fine.width);
    const int height = scaled(fine.height);
    // The coarse bitmap serves only if it need not be enlarged. With 200x100 fine and 100x50
    // coarse, a detail of 0.5 uses the coarse one as it is, while 0.6 needs 120x60 and shrinks the
    // fine one.
    const PackedBitmap& bitmap = width <= coarse.width && height <= coarse.height ? coarse : fine;

    const std::filesystem::path pack = manifest_.PathOf(PackOf(sprite.name));
    std::optional<Image> image =
        Image::Decompress(PlainFile(pack).Read(bitmap.offset, bitmap.size), bitmap.width, bitmap.height);
    if (!image)
        throw AssetError(fmt::format("{}: the sprite \"{}\" cannot be read", pack.string(), sprite.name));
    return width == image->width && height == image->height ? std::move(*image)
                                                            : image->Shrunk(width, height);
}

}  // namespace bm
