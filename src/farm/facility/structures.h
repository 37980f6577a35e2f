#pragma once

#include <array>

#include "engine/anim/sequence.h"

namespace bm {

class Facility;
class Grass;

/// What a plot's state looks like: the grass field, the finished site or the facility.
class Structures {
public:
    static constexpr int GRASS_MAX = 6;

    std::array<Ref<Grass>, GRASS_MAX> grass;  ///< Empty unless the plot shows its field.

    explicit Structures(Facility& plot) : f(plot) {}

    /// Replaces what stands with the look of the plot's present state.
    void Rebuild();
    void PlayAppearance();
    /// A fishing spot's fish come back or swim off.
    void Fish(bool set);

private:
    static constexpr int FISH_MAX = 2;

    void CreateGrass(bool empty);
    void FindFish();

    Facility& f;
    Ref<Object> obj;
    Ref<Object> fish;
    Vec2 fish_pos{0, 0};
    std::array<Ref<Renderer>, FISH_MAX> fish_ren;
    Sequence fish_sequence;
};

}  // namespace bm
