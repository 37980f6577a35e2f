/*
 * Writes the sprite index and reads it back, and derives a sprite's pack path from its name.
 * ReadSpriteIndex and WriteSpriteIndex must agree byte for byte.
 */
#include "engine/assets/sprite_index.h"

#include <cstring>

#include <fmt/core.h>

#include "engine/assets/files.h"
#include "engine/assets/node.h"

// An index is a signature and then, for each sprite, its name, a zero and its `BakedSprite` as it lies in
// memory.

namespace bm {
namespace {

constexpr std::string_view SIGNATURE = "sprites1";
// The raw bytes of the struct are the file format, so changing its fields or their order makes
// existing files unreadable or misread, and the signature does not change by itself.
static_assert(std::is_trivially_copyable_v<BakedSprite>);

}  // namespace

std::string PackOf(std::string_view sprite_name) {
    return fmt::format("art/{}.pack", sprite_name.substr(0, sprite_name.rfind('/')));
}

std::vector<IndexedSprite> ReadSpriteIndex(const std::filesystem::path& file) {
    const std::string contents = ReadFile(file);
    const AssetError damaged(file.string() + ": is not a sprite index");
    if (!contents.starts_with(SIGNATURE)) throw damaged;
    std::vector<IndexedSprite> sprites;
    for (std::string_view rest = std::string_view(contents).substr(SIGNATURE.size()); !rest.empty();) {
        const std::size_t name_length = rest.find('\0');
        // The remainder still counts the zero after the name, so it must exceed the struct's size,
        // not merely equal it.
        if (name_length == rest.npos || rest.size() - name_length <= sizeof(BakedSprite)) throw damaged;
        IndexedSprite& sprite = sprites.emplace_back(std::string(rest.substr(0, name_length)));
        // The bytes may lie at any alignment, so they are copied out, not read through a cast
        // pointer.
        std::memcpy(&sprite.baked, rest.data() + name_length + 1, sizeof(BakedSprite));
        rest.remove_prefix(name_length + 1 + sizeof(BakedSprite));
    }
    return sprites;
}

void WriteSpriteIndex(const std::filesystem::path& file, const std::vector<IndexedSprite>& sprites) {
    std::string contents(SIGNATURE);
    for (const IndexedSprite& sprite : sprites) {
        // A name must not contain a zero, since the reader would end it there.
        contents.append(sprite.name).push_back('\0');
        contents.append(reinterpret_cast<const char*>(&sprite.baked), sizeof(BakedSprite));
    }
    WriteFile(file, contents);
}

}  // namespace bm
