/*
 * Flattens an object tree into a sorted list of draws and plays it to the canvas. `Collect` walks
 * the tree from the root, composing placements and narrowing the clip on the way down, and appends
 * an item per visible renderer; `Paint` sorts those items and draws them between `Begin` and
 * `End`. The items point into the tree, so it must stay unchanged until the drawing is over.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/common.hpp>

#include "engine/draw/canvas.h"
#include "engine/draw/renderer.h"
#include "engine/prefetch.h"
#include "engine/scene/area.h"
#include "engine/scene/object.h"

namespace bm {
namespace {

/// Depths that differ only by rounding count as the same.
constexpr float DEPTHS_PER_UNIT = 1e4f;

}  // namespace

Painter::Painter(platform::Gpu& gpu, const Assets& assets) : canvas_(std::make_unique<Canvas>(gpu, assets)) {}

Painter::~Painter() = default;

void Painter::Paint(const Object& root, const Camera& camera, const Rect& view, float pixels_per_unit,
                    Proof* proof) {
    items_.clear();
    // Must be set before the walk: `Collect` goes back to it for objects that escape masks.
    view_ = view;
    Collect(root, {}, view, camera.culling_mask);
    // The place in the tree is unique, so no two items tie and an unstable sort still gives the
    // same picture every frame.
    std::ranges::sort(items_, {}, [](const Item& item) {
        return std::tuple(item.order, item.nearness, item.place_in_tree);
    });

    canvas_->Begin(camera.window_size, camera.ScreenSize(), view, pixels_per_unit, camera.background);
    canvas_->SetProof(proof);
    for (const Item& item : items_) {
        canvas_->SetClip(item.clip);
        if (proof) proof->drawing = item.renderer;
        try {
            item.renderer->Draw(*canvas_, item.placement);
        } catch (const Fault&) {
            // It has been logged and counted; the rest of the frame is still worth showing.
        }
    }
    canvas_->SetProof(nullptr);
    canvas_->End();
}

void Painter::Collect(const Object& object, const Transform& parent, Rect clip, LayerMask layers) {
    // An inactive object hides its whole subtree, whereas a disabled renderer or an excluded layer
    // below hides just that one picture.
    if (!object.IsActiveSelf()) return;
    if (object.escapes_masks) clip = view_;
    const Transform placement = parent * object.LocalTransform();
    const Renderer* renderer = object.renderer();
    if (renderer && renderer->enabled && (layers & MaskOf(object.layer))) {
        // Negated so that an ascending sort puts greater depths first: z = 2 gives -20000 and is
        // drawn before z = 1 at -10000.
        const float nearness = std::round(-placement.z * DEPTHS_PER_UNIT);
        items_.push_back({renderer->order, nearness, int(items_.size()), renderer, placement, clip});
    }
    if (const Mask* mask = object.mask()) {
        // Narrowed after the object's own item was added, so a mask clips its descendants but not
        // its own picture. A rotated mask clips to its upright bounding box.
        const Rect opening = placement.Apply(mask->LocalRect());
        clip = {glm::max(clip.min, opening.min), glm::min(clip.max, opening.max)};
        if (clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) return;
    }
    // The children are scattered in memory; asking for them all at once waits for them about once.
    for (const auto& child : object.children()) Prefetch(*child);
    for (const auto& child : object.children()) Collect(*child, placement, clip, layers);
}

}  // namespace bm
