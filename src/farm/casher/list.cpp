/*
 * Builds the scrolling strips of the edit mode's lists and handles the entries on them. Entries go
 * on in index order, since each takes its place from the one before, and the strip is finished
 * once afterwards, when its rightmost entry is known. The other functions work on single entries:
 * they tell a tap from a drag, frame the picked card, blacken a picture and pin a padlock on.
 * Parts are looked up by child name, so the prefabs have to keep those names.
 */
#include "farm/casher/list.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "core/data/data.h"
#include "core/utils.h"
#include "engine/draw/renderer.h"
#include "engine/scene/area.h"
#include "presentation/common/icons.h"
#include "presentation/common/notices.h"
#include "presentation/touch/contents_scroller.h"
#include "presentation/touch/touch_event.h"

namespace bm::CasherList {
namespace {

constexpr float TAP_RADIUS = 0.05f;
constexpr float WINDOW_GRACE = 0.09f;
constexpr int PICKED_LIFT = 10000;
constexpr int BADGE_ORDER = 10090;
constexpr int SELECTOR_ORDER = 20200;

Vec2 CardSize(Object& entry) { return *entry.Get<SpriteRenderer>("contents/area").size; }

/// Raises what an entry shows: its card, and the animal, the plot or the tree on it, with the tag of the
/// level that an animal needs.
void Lift(Object& entry, int by) {
    Object& contents = entry.Child("contents");
    // Not every entry has all of these parts, so missing ones are skipped. The change is relative,
    // which keeps the parts' order among themselves and lets the opposite amount undo it.
    for (const char* name : {"area", "sprite", "shadow", "hint", "level_text", "picture"}) {
        const Ref<Object> part = contents.Find(name);
        if (!part) continue;
        if (Renderer* renderer = part->renderer()) renderer->order += by;
        Utils::SetOrderInLayer(*part, by);
    }
}

}  // namespace

Object& AddEntry(Object& list, std::string_view prefab, std::string_view stem, int index, float step) {
    Object& content = list.Child("content");
    Object& entry = Instantiate(prefab, content);
    entry.name = fmt::format("{}{}", stem, index);
    // With a template at x = -0.4 and a step of 0.3, entries 0, 1 and 2 stand at -0.4, -0.1 and
    // 0.2. The entry before has to exist already, under the same stem.
    if (index > 0) entry.position.x = content.Child(fmt::format("{}{}", stem, index - 1)).position.x + step;
    return entry;
}

ContentsScroller& Finish(Object& list) {
    Object& content = list.Child("content");
    ContentsScroller& scroller = content.Get<ContentsScroller>();
    scroller.Init();
    list.Child("bg").escapes_masks = true;
    scroller.right_end_pos = list.Child("obj_right_max").position;
    for (const auto& part : content.children()) {
        scroller.parts_right.x = std::max(scroller.parts_right.x, part->position.x);
    }

    // The area that takes the drags moves with the strip, so it has to reach as far.
    const float overhang = scroller.parts_right.x - scroller.right_end_pos.x;
    // A last entry at 1.5 with the right marker at 0.9 gives an overhang of 0.6: the area grows by
    // 0.6 and shifts by 0.3, so its left edge stays put. Both additions are cumulative, so a
    // second call would widen it again.
    scroller.SetTouchEventEnabled(overhang > 0);
    RectTransform& area = content.Get<RectTransform>();
    area.size.x += overhang;
    area.offset.x += overhang / 2;
    return scroller;
}

bool IsInWindow(Object& list, const Object& entry) {
    // An entry's position is relative to the strip, so the strip's own is added to compare it with
    // the markers.
    const float x = entry.parent()->position.x + entry.position.x;
    return x >= list.Child("obj_left_max").position.x &&
           x <= list.Child("obj_right_max").position.x + WINDOW_GRACE;
}

void BindTap(Object& target, Owner owner, Callback tapped) {
    TouchEvent& touch = target.Get<TouchEvent>();
    // Shared by both callbacks, because it has to outlive this function.
    const auto pressed_at = std::make_shared<Vec2>();
    touch.ClickDown.Add(owner, [&touch, pressed_at] { *pressed_at = touch.param.pos; });
    touch.ClickUp.Add(owner, [&touch, pressed_at, tapped] {
        // A move of (0.03, 0.03) is about 0.042 long and still a tap; 0.06 sideways is a drag.
        if (glm::distance(*pressed_at, touch.param.pos) <= TAP_RADIUS) tapped();
    });
}

// Each call adds to the order, so it has to be paired with one `ResetOrderInLayer`, which finds
// the frame by the name given here.
void ChangeOrderInLayer(Object& entry) {
    Lift(entry, PICKED_LIFT);
    Common::CreateSelector(Rect::Around({0, 0}, CardSize(entry) - 0.02f), entry, {0, 0}, SELECTOR_ORDER)
        .name = "selector";
}

void ResetOrderInLayer(Object& entry) {
    Lift(entry, -PICKED_LIFT);
    Destroy(entry.Find("selector"));
}

void ControlSpriteColor(Object& picture) {
    const auto blacken = [](Object& part) {
        // Keeps each part's alpha, so that what was translucent stays so.
        if (Renderer* renderer = part.renderer()) renderer->color = Utils::Alpha(BLACK, renderer->color.a);
    };
    blacken(picture);
    picture.ForEachDescendant(blacken);
}

void SetLockIconMini(Object& entry, int need_level) {
    constexpr Vec2 INSET{0.08f, 0.1f};
    // Measured from the entry's origin: a card of 0.4 by 0.5 puts the padlock at (0.12, 0.15).
    Common::CreateLockIcon(entry, Data::Current().level, need_level, {}, BADGE_ORDER, true, false)
        .object()
        .SetPosition(CardSize(entry) / 2.0f - INSET);
}

}  // namespace bm::CasherList
