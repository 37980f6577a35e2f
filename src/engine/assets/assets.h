#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/assets/node.h"
#include "engine/assets/sprite.h"
#include "engine/assets/sprite_table.h"

namespace bm {

/// Everything in the baked asset folder, read once and shared by any number of games.
/// The constructor throws `AssetError`; a `Find` gives null for an unknown name.
class Assets {
public:
    explicit Assets(std::filesystem::path folder);
    Assets(const Assets&) = delete;

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    const std::filesystem::path& folder() const { return folder_; }
    const SpriteIndex& sprites() const { return sprites_; }
    const ByName<Node>& templates() const { return templates_; }
    const ByName<Node>& scenes() const { return scenes_; }

    const Node* FindTemplate(std::string_view name) const { return Find(templates_, name); }
    const Node* FindScene(std::string_view name) const { return Find(scenes_, name); }
    const Clip* FindClip(std::string_view name) const { return Find(clips_, name); }
    const Controller* FindController(std::string_view name) const { return Find(controllers_, name); }
    const SpriteTable* FindTable(std::string_view name) const { return Find(tables_, name); }

    /// The sprite that an element names: null for an empty name, an error for an unknown one.
    const Sprite* ResolveSprite(const Node& element, std::string_view name) const;

    /// Adds the definitions of more markup, as tests do.
    void Define(std::vector<Node> elements);

private:
    template <class T>
    static const T* Find(const ByName<T>& map, std::string_view name) {
        const auto found = map.find(name);
        return found == map.end() ? nullptr : &found->second;
    }
    Controller ReadController(const Node& element);
    void ReadTable(const Node& element);

    std::filesystem::path folder_;
    SpriteIndex sprites_;
    ByName<Node> templates_;
    ByName<Node> scenes_;
    ByName<Clip> clips_;
    ByName<Controller> controllers_;
    ByName<SpriteTable> tables_;
};

/// The assets of the running game.
const Assets& CurrentAssets();

}  // namespace bm
