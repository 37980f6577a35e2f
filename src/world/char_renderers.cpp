/*
 * Applies draw order, mirroring and translucency to all of an animal's sprites together. Sprite
 * and shadow are used unchecked, so the setters need `isActive` to be true; the hat may be empty
 * and is tested each time.
 */
#include "world/char_renderers.h"

#include "engine/draw/renderer.h"
#include "engine/scene/object.h"

namespace bm {
namespace {

constexpr int GROUND_SHADOW_ORDER = 1;
constexpr float SELECTED_ALPHA = 0.7f;
constexpr float SHADOW_ALPHA = 150 / 255.0f;

}  // namespace

CharRenderers::CharRenderers(Object& animal)
    : sprite(animal.Get<SpriteRenderer>("sprite")), shadow(animal.Get<SpriteRenderer>("shadow")) {
    if (const Ref<Object> child = animal.Find("hat")) hat = child->Get<SpriteRenderer>();
}

void CharRenderers::SetSortingOrder(int order) {
    SetSortingOrderAll(order);
    // Replaces the `order - 1` that the shadow has just been given.
    shadow->order = GROUND_SHADOW_ORDER;
}

void CharRenderers::SetSortingOrderAll(int order) {
    sprite->order = order;
    // Shadow, body and hat take neighbouring orders: 49 gives 48, 49 and 50.
    shadow->order = order - 1;
    if (hat) hat->order = order + 1;
}

void CharRenderers::SetFlipX(bool flip) {
    sprite->flip_x = shadow->flip_x = flip;
    if (hat) hat->flip_x = flip;
}

void CharRenderers::SetFlipY(bool flip) {
    sprite->flip_y = shadow->flip_y = flip;
    if (hat) hat->flip_y = flip;
}

void CharRenderers::SetSelect(bool select) {
    sprite->color.a = select ? SELECTED_ALPHA : 1;
    shadow->color.a = select ? 0 : SHADOW_ALPHA;
    if (hat) hat->color.a = sprite->color.a;
}

}  // namespace bm
