/*
 * Sets a bubble's picture and height in `Open`, then swaps pictures on a timer in `Update` if
 * there are several. A touch plays the bubble's animation through `Push`.
 */
#include "presentation/icon.h"

#include <array>

#include "engine/anim/animation.h"
#include "engine/app.h"
#include "engine/draw/renderer.h"
#include "engine/scene/object.h"
#include "presentation/touch/touch_event.h"

namespace bm {

void Icon::Awake() {
    if (const auto touch = object().TryGet<TouchEvent>()) touch->ClickDown.Add(this, [this] { Push(); });
}

// Needs at least one picture and a `pos` other than `MAX`, as the `at` lookups throw otherwise.
void Icon::Open(std::vector<const Sprite*> sprites, ePos pos) {
    constexpr std::array<Vec3, 3> icon_pos{{{0, 0.16, 0}, {0, 0.13, 0}, {0, 0.1, 0}}};
    ren = object().Get<SpriteRenderer>("contents/icon");
    ren->object().position = icon_pos.at(static_cast<int>(pos));
    sprite_list = std::move(sprites);
    switch_time = 0;
    Switch = sprite_list.size() > 1;
    list_index = Switch ? Random::Range(0, static_cast<int>(sprite_list.size())) : 0;
    ren->sprite = sprite_list.at(list_index);
}

void Icon::Push() { object().Get<Animation>().Play(); }

void Icon::Update(float frame_time) {
    if (!Switch) return;
    switch_time += frame_time;
    if (switch_time < SWITCH_TIME) return;
    // Any excess is dropped, so a long frame moves on by one picture only.
    switch_time = 0;
    list_index = (list_index + 1) % static_cast<int>(sprite_list.size());
    ren->sprite = sprite_list[list_index];
}

}  // namespace bm
