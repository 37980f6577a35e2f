#pragma once

#include <span>
#include <vector>

#include "core/kinds/facility.h"
#include "engine/scene/component.h"

namespace bm {

class Facility;

/// The edit-and-buy mode.
class Casher final : public Component {
public:
    /// Opens the mode and hides the office menu.
    void Init();
    /// Cancels the prompt, steps out of a list, or leaves the mode.
    void BackKey();
    /// The tutorial holds the open list still.
    void SetEnabledContentsScroller(bool enabled);

    // What the plots' icons ask for.
    void OpenFacility(Facility& plot);
    void AddFacility(Facility& plot, std::span<const FacilityType> kinds);
    void AddFacility(Facility& plot, std::span<const FacilityItem> trees);
    void DelFacility(Facility& plot, FacilityType type);
    void DelFacility(Facility& plot, FacilityItem tree);
    /// For an empty pasture, where the species is chosen first.
    void AddAnimal(Facility& plot);
    void AddAnimal(Facility& plot, std::vector<FarmAnimalType> kinds);
    void DelAnimal(Facility& plot, FarmAnimalType type);
};

}  // namespace bm
