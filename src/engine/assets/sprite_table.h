#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

struct Node;
struct Sprite;

/// Sprites by key. Asking for a key that is not there is a fault.
struct SpriteTable {
    std::string name;
    std::map<std::string, const Sprite*, std::less<>> entries;
    /// The entries whose keys are numbers, by number, for the figures that look them up every frame.
    std::vector<const Sprite*> positions;

    const Sprite* At(std::string_view key) const;
    const Sprite* At(int position) const;
    /// To be called once the entries are all in.
    void IndexPositions();
};

// Lookups in the running game's assets; an unknown name is a fault.
const SpriteTable& GetSpriteTable(std::string_view name);
const Sprite* GetSprite(std::string_view name);

/// For `Configure`: the sprite that an attribute names, null if it is empty.
const Sprite* ReadSprite(const Node& element, std::string_view attribute);

}  // namespace bm
