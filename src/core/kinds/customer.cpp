/*
 * Defines the two fixed tables about the hotel's guests: what the farm must have before each one
 * appears, and which guests belong to which farm's album. The tables have to agree, as a guest's
 * farm stands both in its conditions and in the list that names it. A new guest therefore needs an
 * entry in each.
 */
#include "core/kinds/customer.h"

#include "core/kinds/needs.h"

namespace bm {

using namespace needs;
using Guest = CustomerType;

// Each row ends with the guest's farm. Times{n, x} counts as n entries, because a condition needed
// n times is listed n times: CUSTOMER_20 has 1 for the stars, 7 for GOAT_5 and 3 for the tree,
// level and farm, 11 in all. CUSTOMER_22 comes to 13, which is all that ConditionList and
// GetConditionLength provide for, so it has no room for another condition.
constexpr KindArray<Guest, ConditionList> CustomerCatalogue::tCONDITION = Table<Guest>({
    {Guest::CUSTOMER_1, Needs(Level{4}, NORMAL)},
    {Guest::CUSTOMER_2, Needs(HotelStars{1}, NORMAL)},
    {Guest::CUSTOMER_3, Needs(HotelStars{1}, Level{10}, NORMAL)},
    {Guest::CUSTOMER_4, Needs(SHEEP_1, HotelStars{1}, Level{10}, NORMAL)},
    {Guest::CUSTOMER_5, Needs(COW_2, HotelStars{2}, Level{20}, NORMAL)},
    {Guest::CUSTOMER_6, Needs(ALPACA_1, ALPACA_2, PIG_2, HotelStars{2}, Level{20}, NORMAL)},
    {Guest::CUSTOMER_7, Needs(HORSE_1, HORSE_2, HORSE_3, HotelStars{3}, Level{30}, NORMAL)},
    {Guest::CUSTOMER_8, Needs(SeasonEvent::CRISTMAS, TURKEY_1, PIG_1, HotelStars{3}, Level{30}, NORMAL)},
    {Guest::CUSTOMER_9, Needs(SeasonEvent::HALLOWEEN, GOAT_1, COW_1, HotelStars{3}, Level{35}, NORMAL)},
    {Guest::CUSTOMER_RESORT_1, Needs(Level{1}, RESORT)},
    {Guest::CUSTOMER_RESORT_2, Needs(HotelStars{1}, SPERM_WHALE_1, Level{4}, RESORT)},
    {Guest::CUSTOMER_RESORT_3, Needs(HotelStars{1}, BLUE_WHALE_1, Level{8}, RESORT)},
    {Guest::CUSTOMER_RESORT_4, Needs(HotelStars{2}, CROCODILE_1, TURTLE_1, Level{12}, RESORT)},
    {Guest::CUSTOMER_RESORT_5,
     Needs(HotelStars{2}, SEA_OTTER_1, DOLPHIN_2, KILLER_WHALE_1, Level{18}, RESORT)},
    {Guest::CUSTOMER_RESORT_6, Needs(HotelStars{3}, DOLPHIN_1, SEA_LION_1, WALRUS_1, Level{25}, RESORT)},
    {Guest::CUSTOMER_RESORT_7,
     Needs(HotelStars{3}, GIANT_SQUID_1, WATER_BUFFALO_2, DOLPHIN_3, Level{32}, RESORT)},
    {Guest::CUSTOMER_RESORT_8,
     Needs(SeasonEvent::SUMMER, HotelStars{3}, SHARK_1, CROCODILE_1, Level{35}, RESORT)},
    {Guest::CUSTOMER_18,
     Needs(HotelStars{3}, PIG_1, COW_1, CHICKEN_4, CHICKEN_5, RIVER_1, TREE_1, Level{40}, NORMAL)},
    {Guest::CUSTOMER_19, Needs(HotelStars{3}, HORSE_4, SHEEP_4, SHEEP_5, COW_5, Times{2, ALPACA_4}, GRAZE_1,
                               STABLE_1, Level{50}, NORMAL)},
    {Guest::CUSTOMER_20, Needs(HotelStars{3}, Times{7, GOAT_5}, TREE_1, Level{60}, NORMAL)},
    {Guest::CUSTOMER_21, Needs(HotelStars{3}, CHICKEN_5, CHICKEN_6, Times{2, CHICKEN_7}, Times{3, CHICKEN_8},
                               POULTRY_1, Level{72}, NORMAL)},
    {Guest::CUSTOMER_22, Needs(HotelStars{3}, ALPACA_7, Times{2, ALPACA_8}, Times{2, HORSE_6},
                               Times{2, HONEY_6}, GRAZE_1, STABLE_1, RIVER_1, Level{85}, NORMAL)},
    {Guest::CUSTOMER_23, Needs(HotelStars{3}, COW_7, COW_8, Times{2, SHEEP_8}, CHICKEN_8, GOAT_8, PIG_8,
                               GRAZE_1, RIVER_1, Level{99}, NORMAL)},
});

// The order is written out because it differs from that of the kind, where CUSTOMER_18 to
// CUSTOMER_23 come after the resort guests.
constexpr decltype(CustomerCatalogue::tCUSTOMER_ORDER) CustomerCatalogue::tCUSTOMER_ORDER = [] {
    using enum CustomerType;
    // The lists are matched to farms by position alone, the normal farm first. Its 15 guests fill
    // the ShortList, so a sixteenth needs a larger capacity in the header.
    return decltype(tCUSTOMER_ORDER){{{
        {CUSTOMER_1, CUSTOMER_2, CUSTOMER_3, CUSTOMER_4, CUSTOMER_5, CUSTOMER_6, CUSTOMER_7, CUSTOMER_8,
         CUSTOMER_9, CUSTOMER_18, CUSTOMER_19, CUSTOMER_20, CUSTOMER_21, CUSTOMER_22, CUSTOMER_23},
        {CUSTOMER_RESORT_1, CUSTOMER_RESORT_2, CUSTOMER_RESORT_3, CUSTOMER_RESORT_4, CUSTOMER_RESORT_5,
         CUSTOMER_RESORT_6, CUSTOMER_RESORT_7, CUSTOMER_RESORT_8},
    }}};
}();

}  // namespace bm
