#pragma once

#include <string_view>

#include "engine/anim/sequence.h"
#include "engine/scene/object.h"

namespace bm {

/// The figure of the silo's keeper. It is a child of the silo icon, and is there only during a visit.
class SiloBoy {
public:
    /// Where he comes from and where the animals wait; the icon is at 0.
    static constexpr float X = -0.6f;
    static constexpr float Y = 0.08f;

    /// Replaces the figure, and with it ends a visit that is under way.
    void Create(Object& icon);
    /// A visit goes on under the new icon.
    void MoveTo(Object& icon, int order_in_layer);
    bool IsVisiting() const { return figure_->IsActiveSelf(); }

    /// Begins a visit: he appears and walks to the icon.
    Sequence GoToSilo(float seconds);
    /// He turns his back on the icon; the caller adds the rest of the visit.
    Sequence TurnBack(std::string_view motion);
    Tween WalkTo(float x, float seconds) const;
    void FaceSilo() const;
    void Play(std::string_view motion) const;
    /// Adds the visit's end.
    void Leave(Sequence& visit) const;

    /// Replaces the speed-up's sparkles.
    void SetSpeedUpParticle(bool inside);
    void RemoveSpeedUpPartticle();

private:
    Ref<Object> figure_;
    Ref<Object> speed_ps_;
    int default_oil_ = 0;
};

}  // namespace bm
