#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/assets/manifest.h"
#include "engine/assets/node.h"
#include "engine/assets/sprite.h"
#include "engine/assets/sprite_table.h"

namespace bm {

/// The assets that code asks for by name. Templates, scenes and clips name the rest, and are checked as they
/// are built.
struct NamedAssets {
    using Names = std::set<std::string, std::less<>>;
    Names templates, scenes, controllers, tables, sprites, sounds;
};

/// Everything that the baked asset folder's manifest lists, read once and shared by any number of games.
/// The constructor throws `AssetError`; a `Find` gives null for an unknown name.
class Assets {
public:
    /// With `required`, it also throws unless every asset named there is present, so that a start can
    /// refuse a broken folder; code that then asks for a name not in the list is at fault, so that the list
    /// cannot fall behind the code.
    explicit Assets(std::filesystem::path folder, std::optional<NamedAssets> required = std::nullopt);
    Assets(const Assets&) = delete;

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    const std::filesystem::path& folder() const { return folder_; }
    const Manifest& manifest() const { return manifest_; }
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
    /// A sound is named by its file below sound/, without the extension. Code names sounds by kind, so none
    /// that it plays can be missing from the required list.
    bool HasSound(std::string_view name) const { return sounds_.contains(name); }
    /// The file of each sound, for the audio to read at its start.
    std::vector<std::filesystem::path> SoundFiles() const;

    // Lookups by code. An unknown name is a fault; so is one that is not required, though it is still found.
    const Node& GetTemplate(std::string_view name) const;
    const Node& GetScene(std::string_view name) const;
    const Controller& GetController(std::string_view name) const;
    const SpriteTable& GetTable(std::string_view name) const;
    const Sprite* GetSprite(std::string_view name) const;

    /// Adds the definitions of more markup, as tests do.
    void Define(std::vector<Node> elements);

private:
    template <class T>
    static const T* Find(const ByName<T>& map, std::string_view name) {
        const auto found = map.find(name);
        return found == map.end() ? nullptr : &found->second;
    }
    template <class T>
    const T& Get(std::string_view kind, const T* found, NamedAssets::Names NamedAssets::*required,
                 std::string_view name) const;
    void Require(NamedAssets names);
    Controller ReadController(const Node& element);
    void ReadTable(const Node& element);

    std::filesystem::path folder_;
    Manifest manifest_;
    SpriteIndex sprites_;
    ByName<Node> templates_;
    ByName<Node> scenes_;
    ByName<Clip> clips_;
    ByName<Controller> controllers_;
    ByName<SpriteTable> tables_;
    NamedAssets::Names sounds_;
    std::optional<NamedAssets> required_;
};

/// The assets of the running game.
const Assets& CurrentAssets();

}  // namespace bm
