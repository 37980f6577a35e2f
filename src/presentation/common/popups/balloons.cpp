/*
 * Shows the feed, the hungry balloon and the full-shop balloon under a parent. For the feed and
 * the full shop, the caller's callback is tied to the end of the prefab's animation, so no
 * separate timer has to match the clip's length.
 */
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/app.h"
#include "engine/draw/renderer.h"
#include "presentation/common/popups.h"
#include "world/figure/anim_event.h"

namespace bm::Common {

Object& OccurGrass(Object& parent, Vec2 pos, Callback call) {
    Object& feed = Instantiate(Utils::FarmPrefab("eat_grass"), parent);
    feed.position = {pos, 0};
    feed.Get<AnimEvent>().SetFinishCallback(std::move(call));
    return feed;
}

Object& OccurGiveGrassBalloon(Object& parent, Vec2 pos, int order_in_layer, bool flipX) {
    Object& balloon = Instantiate(Utils::FarmPrefab("give_grass"), parent);
    balloon.position = {pos, 0};
    auto& picture = balloon.Get<SpriteRenderer>("sprite");
    // This adds to the prefab's own order, whereas the full-shop balloon replaces it.
    picture.order += order_in_layer;
    picture.flip_x = flipX;
    // So that neighbours bob out of step.
    auto& animation = balloon.Get<Animation>();
    animation.Play(animation.DefaultClip(), 1, Random::Range(0.0f, 0.5f));
    return balloon;
}

void OccurStoreMaxBalloon(Object& parent, int order_in_layer, Callback finish_call) {
    Object& balloon = Instantiate("Prefab/store_max_balloon", parent);
    balloon.Get<SpriteRenderer>("sprite").order = order_in_layer;
    // Nothing is returned, so this callback is how the caller learns that the balloon is done.
    balloon.Get<AnimEvent>().SetFinishCallback(std::move(finish_call));
}

}  // namespace bm::Common
