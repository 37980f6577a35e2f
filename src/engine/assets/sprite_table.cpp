#include "engine/assets/sprite_table.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/fault.h"

namespace bm {

const Sprite* SpriteTable::At(std::string_view key) const {
    const auto entry = entries.find(key);
    if (entry == entries.end()) RaiseFault(fmt::format("the sprite table {} has no entry \"{}\"", name, key));
    return entry->second;
}

const Sprite* SpriteTable::At(int position) const { return At(std::to_string(position)); }

const SpriteTable& GetSpriteTable(std::string_view name) {
    const SpriteTable* table = CurrentAssets().FindTable(name);
    if (!table) RaiseFault(fmt::format("no sprite table is called \"{}\"", name));
    return *table;
}

const Sprite* GetSprite(std::string_view name) {
    const Sprite* sprite = CurrentAssets().sprites().Find(name);
    if (!sprite) RaiseFault(fmt::format("no sprite is called \"{}\"", name));
    return sprite;
}

const Sprite* ReadSprite(const Node& element, std::string_view attribute) {
    return CurrentAssets().ResolveSprite(element, element.String(attribute));
}

}  // namespace bm
