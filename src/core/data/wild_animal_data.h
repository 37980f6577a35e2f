#pragma once

#include <vector>

#include "core/kinds/wild_animal.h"
#include "core/ticks.h"

namespace bm {

/// The wild visitors of the loaded farm. Every operation saves what it changes.
struct WildAnimalData {
    static constexpr KindArray<WildAnimalCategory, int> tVISIT_MAX{{4, 2, 2, 2, 2}};

    /// A place for one visitor. It says nothing of where on the farm that is.
    struct Area {
        WildAnimalType type = WildAnimalType::NONE;
        Ticks time = 0;
    };

    struct Visit {
        WildAnimalCategory category = WildAnimalCategory::NONE;
        std::vector<Area> areas;
    };

    KindArray<WildAnimalCategory, Ticks> visit_time{};  ///< When a visit was last tried.
    KindArray<WildAnimalCategory, Visit> visit;

    void Init();
    void SetVisitTime(Ticks time, WildAnimalCategory category);
    void Visiting(WildAnimalCategory category, int area, WildAnimalType type, Ticks time);
};

}  // namespace bm
