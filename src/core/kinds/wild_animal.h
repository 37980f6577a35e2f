#pragma once

#include "core/kinds/condition.h"
#include "core/kinds/game.h"

namespace bm {

BM_KIND(WildAnimalType, WOLF_1, WOODPECKER_1, KINGFISHER_1, RABBIT_1, RABBIT_2, FOX_1, RACCOON_1, DEER_1,
        SQUIRRE_1, CHICK_1, DUCK_1, SWAN_1, RABBIT_3, KANGAROO_1, WOMBAT_1, WOMBAT_2, KOALA_1, KOALA_2,
        SLOTH_1, SLOTH_2, PLATYPUS_1, OWL_1, SEAGULL_1, MONKEY_1, FLAMINGO_1, PELICAN_1, DOG_1, CAT_1, WOLF_2,
        RED_PANDA_1, DOG_2, HEDGEHOG_1, MOMONGA_1, OWL_2, FROG_1, CAT_2, BAMBI_1, ROBIN_1, CAT_3, HAWK_1,
        DOG_3, CAPYBARA_1, BEAR_1, PANDA_1)

/// How a visitor gets about: NORMAL walks the field, BIRD flies, SMALL climbs, CHILD and FOWL sit on a plot.
BM_KIND(WildAnimalCategory, NORMAL, BIRD, SMALL, CHILD, FOWL)

/// What is fixed about the wild visitors. `WildAnimal` inherits it.
struct WildAnimalCatalogue {
    using eType = WildAnimalType;
    using eCATEGORY = WildAnimalCategory;
    using List = ShortList<eType, 31>;

    /// The order matters: the first candidate that the album lacks is the one that visits.
    static const KindArray<eCATEGORY, List> animal_list;
    /// Each farm's kinds, in the album's order.
    static const KindArray<FarmType, List> tWILDANIMAL_ORDER;
    static const KindArray<eType, ConditionList> tCONDITION;
    /// How many stay clips [0] and walk clips [1] a kind has.
    static const KindArray<eType, std::array<int, 2>> motion_pattarn;

    static const List& GetList(eCATEGORY category) { return animal_list[category]; }
    static eCATEGORY TypeToCategory(eType type);
    static constexpr int GetConditionLength() { return 12; }
    static std::optional<Condition> GetConditions(eType type, int index) {
        return tCONDITION[type].At(index);
    }
};

}  // namespace bm
