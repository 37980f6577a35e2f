#pragma once

#include "core/kinds/facility.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace bm {

class Facility;
class Object;
class WildAnimal;

/// Who sits where in a tree: birds in the crown, small animals at the foot.
BM_KIND(TreePerch, BIRD, SMALL)

/// A plot's tree and its two perches.
class TreeInfo {
public:
    using eAnimal = TreePerch;
    using ePlant = TreePlant;

    Ref<Object> obj;
    FacilityItem type = FacilityItem::NONE;
    ePlant plant = ePlant::NOTING;
    KindArray<eAnimal, Ref<WildAnimal>> reserve{};
    KindArray<eAnimal, int> map_index{{-1, -1}};  ///< Each perch's square on its visitors' grid.

    explicit TreeInfo(Facility& plot) : f(plot) {}

    void Create(FacilityItem tree, ePlant spot);
    void Delete();
    /// Shows a translucent preview at a spot.
    void Selector(FacilityItem tree, ePlant spot);
    void DelSelector();

private:
    Object& Place(FacilityItem tree, ePlant spot) const;

    Facility& f;
    Ref<Object> selector;
};

}  // namespace bm
