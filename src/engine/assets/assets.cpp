#include "engine/assets/assets.h"

#include <fmt/core.h>

#include "engine/assets/markup.h"

namespace bm {
namespace {

template <class T>
void Insert(Assets::ByName<T>& map, const Node& element, std::string_view name, T&& value) {
    if (map.contains(name)) element.Fail(fmt::format("there is already a <{}> \"{}\"", element.name, name));
    map.emplace(std::string(name), std::move(value));
}

}  // namespace

Assets::Assets(std::filesystem::path folder) : folder_(std::move(folder)), sprites_(folder_) {
    Define(LoadMarkup(folder_));
}

void Assets::Define(std::vector<Node> elements) {
    // Clips first, since controllers in any file may name them.
    for (const Node& element : elements) {
        if (element.name == "clip") Insert(clips_, element, element.String("name"), ReadClip(element, *this));
    }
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
