#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bm {

struct Node;
struct Sprite;

/// Sprites by key. Asking for a key that is not there is a fault.
struct SpriteTable {
    std::string name;
    std::map<std::string, const Sprite*, std::less<>> entries;

    const Sprite* At(std::string_view key) const;
    const Sprite* At(int position) const;
};

// Lookups in the running game's assets; an unknown name is a fault.
const SpriteTable& GetSpriteTable(std::string_view name);
const Sprite* GetSprite(std::string_view name);

/// For `Configure`: the sprite that an attribute names, null if it is empty.
const Sprite* ReadSprite(const Node& element, std::string_view attribute);

}  // namespace bm
