/*
 * Finds the object under a point in one walk down the scene tree, which carries each parent's
 * placement along with whether a mask has already cut the point off. A collider that passes the
 * tests is held against the best one so far. The areas themselves only map the point into their
 * object's space and compare it with a rectangle.
 */
#include "engine/scene/area.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/assets/node.h"
#include "engine/draw/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"

namespace bm {
namespace {

constexpr float SAME_DEPTH = 1e-4f;

bool Covers(const Area& area, const Transform& placement, Vec2 world) {
    return !placement.IsFlat() && area.LocalRect().Contains(placement.Unapply(world));
}

/// A collider sorts with its object's picture, or else with the topmost picture below it.
int SortingOrder(const Object& object) {
    if (object.renderer()) return object.renderer()->order;
    // With no picture at or below it, an object sorts beneath everything else.
    int order = INT_MIN;
    for (const auto& child : object.children()) order = std::max(order, SortingOrder(*child));
    return order;
}

struct HitSearch {
    Vec2 point;
    LayerMask layers;
    Object* best = nullptr;
    float best_z = 0;

    bool Beats(const Object& object, float z) const {
        if (!best) return true;
        // Against a best_z of 1, a z of 0.9 wins outright, while 0.99995 counts as level and goes
        // on to the sorting order.
        if (std::abs(z - best_z) > SAME_DEPTH) return z < best_z;
        // On a tie the later visit wins: a child over its parent, a later sibling over an earlier
        // one.
        return SortingOrder(object) >= SortingOrder(*best);
    }

    void Visit(Object& object, const Transform& parent, bool masked) {
        if (!object.IsActiveSelf()) return;
        if (object.escapes_masks) masked = false;
        const Transform placement = parent * object.LocalTransform();
        const Collider* collider = object.collider();
        if (!masked && collider && collider->enabled && (layers & MaskOf(object.layer)) &&
            Covers(*collider, placement, point) && Beats(object, placement.z)) {
            best = &object;
            best_z = placement.z;
        }
        // Comes after the object's own collider, so that a mask clips its descendants but not the
        // object carrying it.
        if (object.mask() && !Covers(*object.mask(), placement, point)) masked = true;
        for (const auto& child : object.children()) Visit(*child, placement, masked);
    }
};

}  // namespace

Rect Area::WorldRect() const { return object().WorldTransform().Apply(LocalRect()); }

bool Area::Contains(Vec2 world) const { return Covers(*this, object().WorldTransform(), world); }

void Area::Configure(const Node& node) {
    size = node.ParsePair(node.String("size"));
    offset = node.Pair("offset", offset);
}

void Collider::Configure(const Node& node) {
    Area::Configure(node);
    enabled = node.Bool("enabled", true);
}

Ref<Object> HitTest(Vec2 world) {
    const Camera& camera = MainCamera();
    if (!camera.View().Contains(world)) return {};
    HitSearch search{world, camera.culling_mask};
    search.Visit(SceneRoot(), {}, false);
    return search.best;
}

}  // namespace bm
