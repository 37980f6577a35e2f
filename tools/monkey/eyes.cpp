/*
 * Picks the next thing for a finger to touch. Both entry points walk the scene tree afresh for
 * enabled colliders on layers that the main camera shows. The front screen is the nearest of them
 * that spans the whole view. A choice drops whatever lies behind that screen, favours kinds that
 * were touched seldom, and asks the touch manager whether the point really reaches the object.
 */
#include "monkey/eyes.h"

#include "core/manager.h"
#include "engine/scene/area.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "monkey/chance.h"
#include "presentation/touch/touch_event.h"
#include "presentation/touch/touch_manager.h"

namespace bm {
namespace {

constexpr int TRIES = 30;

void CollectColliders(const Object& parent, std::vector<Collider*>& found) {
    for (const auto& child : parent.children()) {
        // An inactive object hides its whole subtree, so its children are skipped too.
        if (!child->IsActive()) continue;
        Collider* collider = child->collider();
        if (collider && collider->enabled && (MainCamera().culling_mask & MaskOf(child->layer)))
            found.push_back(collider);
        CollectColliders(*child, found);
    }
}

std::vector<Collider*> LiveColliders() {
    std::vector<Collider*> found;
    CollectColliders(SceneRoot(), found);
    return found;
}

float DepthOf(const Object& object) { return object.WorldTransform().z; }

Ref<Object> FrontScreenAmong(const std::vector<Collider*>& colliders) {
    const Rect view = MainCamera().View();
    Ref<Object> front;
    for (const Collider* collider : colliders) {
        if (collider->size.x < 1 || !collider->Contains(view.min) || !collider->Contains(view.max)) continue;
        if (!front || DepthOf(collider->object()) < DepthOf(*front)) front = collider->object();
    }
    return front;
}

std::string KindOf(const Object& object) { return object.parent()->name + "/" + object.name; }

}  // namespace

Ref<Object> FrontScreen() { return FrontScreenAmong(LiveColliders()); }

std::optional<Eyes::Target> Eyes::Choose(Chance& chance) {
    std::vector<Collider*> candidates = LiveColliders();
    if (const Ref<Object> screen = FrontScreenAmong(candidates)) {
        const float depth = DepthOf(*screen);
        // A larger z is farther away. Things at the screen's own depth stay.
        std::erase_if(candidates, [=](const Collider* one) { return DepthOf(one->object()) > depth; });
    }
    std::vector<double> weights;
    // A kind touched three times weighs 1/4, against 1 for an untouched one.
    for (const Collider* one : candidates) weights.push_back(1.0 / (1 + touches_[KindOf(one->object())]));

    for (int tries = std::min<int>(TRIES, candidates.size()); tries > 0; --tries) {
        const int drawn = chance.Draw(weights);
        // A refused candidate is not drawn again. Tries never outnumber candidates, so each draw
        // still finds a weight above zero.
        weights[drawn] = 0;
        Object& object = candidates[drawn]->object();
        const Vec2 point = chance.In(candidates[drawn]->WorldRect());
        const Ref<TouchEvent> receiver = Manager::instance->object().Get<TouchManager>().ReceiverAt(point);
        if (!receiver || &receiver->object() != &object) continue;
        ++touches_[KindOf(object)];
        return Target{point, object.Path()};
    }
    return std::nullopt;
}

}  // namespace bm
