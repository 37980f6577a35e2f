/*
 * Sorts the top-level markup elements of the files that the manifest lists into maps by name, one
 * for each kind, and answers lookups from them. The constructor reads the manifest, then the
 * sprites, then the markup and the sound names, and checks a required list last, since that looks
 * into all the others. Controllers and tables hold plain pointers to clips and sprites, so they
 * are read after what they point to and rely on this object to own it. A `Find` leaves a missing
 * name to its caller, while a `Get` treats it as a fault.
 */
#include "engine/assets/assets.h"

#include <fmt/core.h>

#include "engine/assets/files.h"
#include "engine/assets/markup.h"
#include "engine/fault.h"
#include "platform/audio.h"

namespace bm {
namespace {

// Takes `value` by rvalue only. A caller may pass the same node as `element` and `value`, so the
// check for a duplicate comes before the move, while the node can still report the error.
template <class T>
void Insert(Assets::ByName<T>& map, const Node& element, std::string_view name, T&& value) {
    if (map.contains(name)) element.Fail(fmt::format("there is already a <{}> \"{}\"", element.name, name));
    map.emplace(std::string(name), std::move(value));
}

}  // namespace

// The members are built in the order in which the class declares them, which matters here: the
// manifest is read from `folder_`, and the sprites are found through the manifest.
Assets::Assets(std::filesystem::path folder, std::optional<NamedAssets> required)
    : folder_(std::move(folder)), manifest_(folder_), sprites_(manifest_) {
    // The sprites are already loaded here, as the tables in the markup resolve theirs at once.
    Define(LoadMarkup(folder_, manifest_.FilesBelow("", ".xml")));
    for (const std::filesystem::path& file : manifest_.FilesBelow("sound")) {
        const std::string relative = file.lexically_relative(folder_ / "sound");
        const std::string name = relative.substr(0, relative.rfind('.'));
        // For "a/b.ext" the name is "a/b". It counts only if the audio's own rule turns it back
        // into the same relative path, so a file with another extension is passed over.
        if (relative == platform::Audio::FileName(name)) sounds_.insert(name);
    }
    if (required) Require(std::move(*required));
}

std::vector<std::filesystem::path> Assets::SoundFiles() const {
    std::vector<std::filesystem::path> files;
    for (const std::string& sound : sounds_)
        files.push_back(folder_ / "sound" / platform::Audio::FileName(sound));
    return files;
}

void Assets::Define(std::vector<Node> elements) {
    // Clips first, since controllers in any file may name them.
    for (const Node& element : elements) {
        if (element.name == "clip") Insert(clips_, element, element.String("name"), ReadClip(element, *this));
    }
    // Not const, because templates and scenes are moved into their maps; `name` is copied first
    // and does not depend on the moved node.
    for (Node& element : elements) {
        const std::string name(element.String("name"));
        if (element.name == "template") {
            Insert(templates_, element, name, std::move(element));
        } else if (element.name == "scene") {
            Insert(scenes_, element, name, std::move(element));
        } else if (element.name == "controller") {
            Insert(controllers_, element, name, ReadController(element));
        } else if (element.name == "table") {
            ReadTable(element);
        } else if (element.name != "clip") {
            // Clips were dealt with by the first loop, so they pass here without an error.
            element.Fail(fmt::format("<{}> is no kind of asset", element.name));
        }
    }
}

const Sprite* Assets::ResolveSprite(const Node& element, std::string_view name) const {
    if (name.empty()) return nullptr;
    const Sprite* sprite = sprites_.Find(name);
    if (!sprite) element.Fail(fmt::format("no sprite is called \"{}\"", name));
    return sprite;
}

// Stops at the first missing name. The lambdas return pointers, which `check` tests for null;
// sounds are checked apart so that the error can give the path of the file.
void Assets::Require(NamedAssets names) {
    const auto check = [&](std::string_view kind, const NamedAssets::Names& required, auto&& has) {
        for (const std::string& name : required) {
            if (!has(name))
                throw AssetError(fmt::format("{}: no {} is called \"{}\"", folder_.string(), kind, name));
        }
    };
    check("template", names.templates, [&](std::string_view name) { return FindTemplate(name); });
    check("scene", names.scenes, [&](std::string_view name) { return FindScene(name); });
    check("controller", names.controllers, [&](std::string_view name) { return FindController(name); });
    check("sprite table", names.tables, [&](std::string_view name) { return FindTable(name); });
    check("sprite", names.sprites, [&](std::string_view name) { return sprites_.Find(name); });
    for (const std::string& sound : names.sounds) {
        const std::filesystem::path file = folder_ / "sound" / platform::Audio::FileName(sound);
        if (!HasSound(sound)) throw AssetError(file.string() + ": the file is missing");
    }
    // Kept only once all names are found; from here on `Get` holds each lookup against this list.
    required_ = std::move(names);
}

// `required` picks the set of names that belongs to the kind. A null `found` must end in
// `RaiseFault`, as the last line dereferences it. A name that exists but is not in the list is
// recorded as a fault and still returned; with no list, that test is skipped.
template <class T>
const T& Assets::Get(std::string_view kind, const T* found, NamedAssets::Names NamedAssets::*required,
                     std::string_view name) const {
    if (!found) RaiseFault(fmt::format("no {} is called \"{}\"", kind, name));
    if (required_ && !(*required_.*required).contains(name))
        RecordFault(fmt::format("the {} \"{}\" is asked for by name but not required", kind, name));
    return *found;
}

const Node& Assets::GetTemplate(std::string_view name) const {
    return Get("template", FindTemplate(name), &NamedAssets::templates, name);
}

const Node& Assets::GetScene(std::string_view name) const {
    return Get("scene", FindScene(name), &NamedAssets::scenes, name);
}

const Controller& Assets::GetController(std::string_view name) const {
    return Get("controller", FindController(name), &NamedAssets::controllers, name);
}

const SpriteTable& Assets::GetTable(std::string_view name) const {
    return Get("sprite table", FindTable(name), &NamedAssets::tables, name);
}

const Sprite* Assets::GetSprite(std::string_view name) const {
    return &Get("sprite", sprites_.Find(name), &NamedAssets::sprites, name);
}

// A state either names a clip or describes its own in place. The latter is stored as
// "controller/state", so state "open" of controller "door" becomes clip "door/open" and clashes
// with any clip already called that. The pointers kept in `states` stay good as more clips are
// added, since a `std::map` does not move its elements.
Controller Assets::ReadController(const Node& element) {
    Controller controller{std::string(element.String("name"))};
    for (const Node& state : element.children) {
        if (state.name != "state") state.Fail("a controller holds only <state>s");
        const std::string_view name = state.String("name");
        std::string clip_name(state.String("clip", ""));
        if (clip_name.empty()) {
            clip_name = fmt::format("{}/{}", controller.name, name);
            Insert(clips_, state, clip_name, ReadClip(state, *this));
        }
        const Clip* clip = FindClip(clip_name);
        if (!clip) state.Fail(fmt::format("no clip is called \"{}\"", clip_name));
        Insert(controller.states, state, name, std::move(clip));
        state.RejectUnread();
    }
    element.RejectUnread();
    return controller;
}

// Several elements with the same name add to one table, unlike the other kinds, where a second one
// is an error. A key may still occur only once over all of them, and the positions are indexed
// again after each addition.
void Assets::ReadTable(const Node& element) {
    const std::string name(element.String("name"));
    SpriteTable& table = tables_.try_emplace(name, SpriteTable{name}).first->second;
    for (const Node& entry : element.children) {
        if (entry.name != "entry") entry.Fail("a table holds only <entry> elements");
        Insert(table.entries, entry, entry.String("key"), ResolveSprite(entry, entry.String("sprite")));
        entry.RejectUnread();
    }
    table.IndexPositions();
}

}  // namespace bm
