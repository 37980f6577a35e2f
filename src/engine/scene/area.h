#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bm {

/// A rectangle in its object's local units.
class Area : public Component {
public:
    Vec2 offset{0, 0};
    Vec2 size{0, 0};

    Rect LocalRect() const { return Rect::Around(offset, size); }
    Rect WorldRect() const;
    bool Contains(Vec2 world) const;
    void Configure(const Node& node) override;
};

/// What the hit test finds.
class Collider final : public Area {
public:
    bool enabled = true;
    void Configure(const Node& node) override;
};

/// An area for receivers that test the pointer themselves.
class RectTransform final : public Area {};

/// The object's descendants are drawn and hit only inside this area.
class Mask final : public Area {};

/// The object whose collider a touch at this point reaches: the nearest, then the one drawn on top.
/// What is inactive, masked or on a layer that the camera hides is not hit.
Ref<Object> HitTest(Vec2 world);

}  // namespace bm
