/*
 * Works out which facility and which animals the bot wants, from the saved game and the present
 * state of the plots, without acting on the game. PlannedHerd looks for the first wish whose needs
 * can all be met and gives its animals slots one by one. It then fills the slots left over with a
 * partner for the animal on the left, or with the plot's staple. As only tended plots and planted
 * trees count as homes, the answer changes as the farm grows.
 */
#include "bot/plan.h"

#include <algorithm>

#include "bot/album.h"
#include "bot/farm_view.h"
#include "core/price.h"
#include "farm/casher.h"
#include "presentation/common/conditions.h"

namespace bm::bot {
namespace {

constexpr FarmAnimalType NOBODY = FarmAnimalType::NONE;

FarmAnimalPrefix SpeciesOf(FarmAnimalType kind) { return FarmAnimalCatalogue::TypeToPrefix(kind); }

// The tree slot needs a planted tree and is matched by exact kind. A pen needs an active facility
// and is matched by species, so any grade will do.
bool Houses(const Facility& plot, int slot, FarmAnimalType kind) {
    if (slot == AnimalInfo::TREE) {
        return plot.Tree() != FacilityItem::NONE &&
               Facility::tree_animal_prefix[Data::farm_type].contains(kind);
    }
    return plot.State() == FacilityState::ACTIVE &&
           Facility::facility_animal_prefix[plot.prefix].contains(SpeciesOf(kind));
}

// The first kind listed for the tree, or the first grade of the first species for a pen. A plot
// whose facility keeps no species has none.
FarmAnimalType Staple(const Facility& plot, int slot) {
    if (slot == AnimalInfo::TREE) return Facility::tree_animal_prefix[Data::farm_type][0];
    const auto& species = Facility::facility_animal_prefix[plot.prefix];
    return species.empty() ? NOBODY : FarmAnimalCatalogue::tGRADES[species[0]][0];
}

/// A pen holds one species.
bool Place(Herd& herd, FarmAnimalType kind) {
    for (const Facility& plot : Plots()) {
        auto& slots = herd[plot.my_id];
        for (int slot = 0; slot < Facility::ANIMAL_MAX; ++slot) {
            if (slots[slot] != NOBODY || !Houses(plot, slot, kind)) continue;
            // The right slot is open only to the species already on the left. A pen with another
            // species there is passed over, and the search goes on to the next plot.
            if (slot == AnimalInfo::RIGHT && SpeciesOf(slots[AnimalInfo::LEFT]) != SpeciesOf(kind)) continue;
            slots[slot] = kind;
            return true;
        }
    }
    return false;
}

Herd EmptyHerd() {
    Herd herd;
    herd.fill({NOBODY, NOBODY, NOBODY});
    return herd;
}

/// Nothing if the wish needs more than animals, or animals that cannot be had.
std::optional<Herd> HerdFor(const Wish& wish, const Common::ConditionCompare& farm) {
    Herd herd = EmptyHerd();
    // Besides testing a need, this puts the animal into the herd, so a kind needed twice takes two
    // slots. If a later need fails, the half-filled herd is thrown away with the wish.
    const auto provide = [&](Condition need) {
        switch (need.category) {
            using enum ConditionCategory;
            case LEVEL: return Saved().level >= need.type;
            // Unlike the level above, the hotel must be past the number: a need of 2 is met from
            // hotel level 3, whereas player level 2 meets a LEVEL need of 2.
            case HOTEL: return Saved().hotel_data.level > need.type;
            case FACILITY: return farm.facility_count[need.type] > 0;
            case FACILITYITEM: return farm.tree_count[need.type] > 0;
            case FARMANIMAL: {
                const auto kind = static_cast<FarmAnimalType>(need.type);
                return (farm.animal_count[kind] > 0 || CanBuy(kind)) && Place(herd, kind);
            }
            default: return true;
        }
    };
    // The needs must be gone through first, since that fills the herd. A herd still empty
    // afterwards means that the wish asks for no animals, and it is skipped.
    return std::ranges::all_of(wish.needs, provide) && herd != EmptyHerd() ? std::optional(herd)
                                                                           : std::nullopt;
}

Herd HerdForFirstWish() {
    const Common::ConditionCompare farm = Common::GetCompareData();
    for (const Wish& wish : Wishes(Data::farm_type)) {
        if (const auto herd = HerdFor(wish, farm)) return *herd;
    }
    return EmptyHerd();
}

}  // namespace

FacilityType PlannedFacility(int plot) {
    using enum FacilityType;
    // One row for each farm type, in the order of the enum, and one column for each plot. NONE
    // means that nothing is planned, as for plot 10 in the second row. A plot number outside the
    // row throws.
    constexpr KindArray<FarmType, std::array<FacilityType, Data::FACILITY_MAX>> LAYOUT{{{
        {GRAZE_1, GRAZE_1, POULTRY_1, RIVER_1, GRAZE_1, STABLE_1, GRAZE_2, STABLE_2, GRAZE_3, GRAZE_3,
         GRAZE_3},
        {NET_1, NET_1, UNDERWATERSHOW_1, ROCKYSPOT_1, NET_1, LANDSHOW_1, UNDERWATERSHOW_1, LANDSHOW_2, NET_2,
         NET_3, NONE},
    }}};
    return LAYOUT[Data::farm_type].at(plot);
}

Herd PlannedHerd() {
    Herd herd = HerdForFirstWish();
    for (const Facility& plot : Plots()) {
        auto& slots = herd[plot.my_id];
        // Must come before the staples are filled in. If the wish put an animal on the left only,
        // the right would otherwise get the staple, which may be of another species. If both are
        // empty, this changes nothing and both get the staple.
        if (slots[AnimalInfo::RIGHT] == NOBODY) slots[AnimalInfo::RIGHT] = slots[AnimalInfo::LEFT];
        for (int slot = 0; slot < Facility::ANIMAL_MAX; ++slot) {
            const FarmAnimalType staple = Staple(plot, slot);
            if (slots[slot] == NOBODY && staple != NOBODY && Houses(plot, slot, staple)) slots[slot] = staple;
        }
    }
    return herd;
}

bool CanBuy(FarmAnimalType kind) {
    const FarmAnimalLock cage = Casher::CageOf(kind);
    const int cage_price = cage == FarmAnimalLock::NONE ? 0 : Price::tUNLOCK_FARM_ANIMAL_PRICE[cage];
    // Both prices are due in one errand, so they are tested as one sum: an animal for 300 behind a
    // cage for 200 needs 500 coins.
    return CanAfford(Price::OpenFarmAnimalPrice(kind) + cage_price, Price::OpenFarmAnimalLevel(kind));
}

}  // namespace bm::bot
