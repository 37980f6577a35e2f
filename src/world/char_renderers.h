#pragma once

#include "engine/ref.h"

namespace bm {

class Object;
class SpriteRenderer;

/// The sprites of an animal, wild or kept: its children "sprite", "shadow" and, if it has one, "hat".
struct CharRenderers {
    Ref<SpriteRenderer> sprite;
    Ref<SpriteRenderer> shadow;
    Ref<SpriteRenderer> hat;

    CharRenderers() = default;
    explicit CharRenderers(Object& animal);

    /// False for a human, which its `PartsController` draws.
    bool isActive() const { return static_cast<bool>(sprite); }

    /// Leaves the shadow on the ground, under every character.
    void SetSortingOrder(int order);
    void SetSortingOrderAll(int order);
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);
    /// A selected animal is translucent and casts no shadow.
    void SetSelect(bool select);
};

}  // namespace bm
