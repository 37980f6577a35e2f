/*
 * Looks sprites up by key, and by number through a vector that saves making a string and searching
 * the map. The map holds every entry; the vector is only a shortcut drawn from it, so a number
 * that is missing there is still sought as text.
 */
#include "engine/assets/sprite_table.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/fault.h"

namespace bm {

const Sprite* SpriteTable::At(std::string_view key) const {
    const auto entry = entries.find(key);
    if (entry == entries.end()) RaiseFault(fmt::format("the sprite table {} has no entry \"{}\"", name, key));
    return entry->second;
}

const Sprite* SpriteTable::At(int position) const {
    const bool indexed = position >= 0 && position < std::ssize(positions) && positions[position];
    return indexed ? positions[position] : At(std::to_string(position));
}

void SpriteTable::IndexPositions() {
    constexpr int MOST = 1 << 16;
    positions.clear();
    for (const auto& [key, sprite] : entries) {
        int position = -1;
        const char* const end = key.data() + key.size();
        // An empty key, or a number too large for an int, leaves `position` at -1 and is passed
        // over. The key "70000" stays out too, and `At(70000)` finds it in the map.
        if (std::from_chars(key.data(), end, position).ptr != end || position < 0 || position >= MOST)
            continue;
        if (key != std::to_string(position)) continue;  // "07" is a key of its own, not 7.
        if (position >= std::ssize(positions)) positions.resize(position + 1);
        positions[position] = sprite;
    }
}

const SpriteTable& GetSpriteTable(std::string_view name) { return CurrentAssets().GetTable(name); }

const Sprite* GetSprite(std::string_view name) { return CurrentAssets().GetSprite(name); }

const Sprite* ReadSprite(const Node& element, std::string_view attribute) {
    return CurrentAssets().ResolveSprite(element, element.String(attribute));
}

}  // namespace bm
