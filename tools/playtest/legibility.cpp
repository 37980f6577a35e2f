/*
 * Gathers the texts and windows of successive frames and reports those that ended up too small or
 * too near the edge. Look measures each one and Keep overwrites its last measure, so Faults judges
 * the final state seen.
 */
#include "playtest/legibility.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/assets/sprite.h"
#include "engine/draw/canvas.h"
#include "engine/draw/renderer.h"
#include "engine/scene/object.h"

namespace bm {
namespace {

/// The looks of dialogs, panels, balloons, boards and framed rooms: whatever a player reads as a window of
/// its own. The hotel is not one: its house fills the screen's width, as a building seen from close by.
constexpr std::string_view WINDOW_LOOKS[] = {"ui/kit/panel", "ui/kit/balloon",
                                             "world/workers/menu/special_panel", "business/store/room/",
                                             "farm/silo/room/"};

bool IsWindow(const Sprite& sprite) {
    return std::ranges::any_of(WINDOW_LOOKS,
                               [&](std::string_view look) { return sprite.name.starts_with(look); });
}

}  // namespace

void Legibility::Keep(std::map<Key, Seen>& seen, const Key& key, float measure) {
    Seen& last = seen[key];
    // The path is copied at first sight, so Faults need not touch the renderer, which may be gone
    // by then.
    if (last.frames++ == 0) last.where = key.first->object().Path();
    last.measure = measure;
}

void Legibility::Look(const Proof& proof, const Rect& view) {
    for (const Proof::Line& line : proof.lines) {
        // The text is part of the key, so a label whose text changes starts a new entry with its
        // own count of frames.
        Keep(lines_, {line.by, line.text}, line.em_pixels * CustomText::CAPITAL_HEIGHT);
    }
    for (const Proof::Picture& picture : proof.pictures) {
        if (!IsWindow(*picture.sprite)) continue;
        // The smaller gap on each axis, negative where the window sticks out. In a view from -1 to
        // 1, a window from -0.9 to 0.98 has gaps of 0.1 and 0.02, and 0.02 is below the margin.
        const Vec2 room = glm::min(picture.area.min - view.min, view.max - picture.area.max);
        Keep(windows_, {picture.by, picture.sprite->name}, std::min(room.x, room.y));
    }
}

std::vector<std::string> Legibility::Faults() const {
    std::vector<std::string> faults;
    for (const auto& [key, last] : lines_) {
        if (last.frames < 2 || last.measure >= SMALLEST_CAPITALS_PIXELS) continue;
        faults.push_back(fmt::format("\"{}\" at {} is {:.1f} px high in its capitals", key.second, last.where,
                                     last.measure));
    }
    for (const auto& [key, last] : windows_) {
        if (last.frames < 2 || last.measure >= WINDOW_MARGIN) continue;
        faults.push_back(fmt::format("{} at {} comes within {:.3f} of the screen's edge", key.second,
                                     last.where, last.measure));
    }
    return faults;
}

}  // namespace bm
