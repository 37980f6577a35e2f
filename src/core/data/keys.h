/*
 * Spells the keys under which the game is saved. Each constant is a `Form`, a pattern that is
 * called like a function with its indices and returns a `Spelt`, which converts to a
 * `std::string_view`. Keys made with `PerFarm` end in the suffix of a farm, the loaded one by
 * default or the one given to `Of`, while those made with `Shared` are the same on both farms. The
 * caller must pass as many indices as the pattern has `#` signs, in the order noted beside it.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/kinds/game.h"

/// The keys of the saved game. Players' saves hold them, so none may ever be spelt differently.
namespace bm::key {

/// A spelt key. It lives on the stack, so that saving a field as the game runs takes no memory.
class Spelt {
public:
    // HOTEL_CUSTOMER_VISIT_TIME, one of the longest, takes 27 characters at the resort, so there
    // is room to spare. A key that does not fit throws instead of being cut, since a cut key could
    // coincide with another.
    static constexpr std::size_t CAPACITY = 63;

    // Throws `std::length_error` when the text does not fit, and then leaves the key as it was.
    void Append(std::string_view text);
    // The view points into this object. A key made inside a call lasts until that statement ends,
    // which is enough for the call to use it, but a view kept longer would dangle.
    operator std::string_view() const { return {letters_.data(), size_}; }
    std::string str() const { return std::string(*this); }

private:
    std::array<char, CAPACITY> letters_{};
    std::size_t size_ = 0;
};

/// The spelling of a key, with a `#` for each index: `STORE_BASKET(1, 4)` is "STORE_BASKET_1_4" on the normal
/// farm and "STORE_BASKET_1_4_1" at the resort.
struct Form {
    std::string_view pattern;
    bool per_farm;

    // Indices may be numbers, bools or enum kinds, as each is cast to int. The suffix is looked up
    // at the call, so a constant `Form` follows the loaded farm.
    Spelt operator()(auto... indices) const { return Spell({static_cast<int>(indices)...}, LoadedSuffix()); }
    /// The key of a given farm, whichever is loaded.
    Spelt Of(FarmType farm, auto... indices) const {
        return Spell({static_cast<int>(indices)...}, Suffix(farm));
    }

    // `Data::suf` has to agree with this, or `Of` and the plain call would name different keys for
    // the same farm.
    static std::string_view Suffix(FarmType farm) { return farm == FarmType::RESORT ? "_1" : ""; }

private:
    static std::string_view LoadedSuffix();
    Spelt Spell(std::initializer_list<int> indices, std::string_view suffix) const;
};

constexpr Form Shared(std::string_view pattern) { return {pattern, false}; }
constexpr Form PerFarm(std::string_view pattern) { return {pattern, true}; }

inline constexpr Form OPENING = Shared("OPENING");
inline constexpr Form ENDING = Shared("ENDING");
inline constexpr Form MAIN_TYPE = Shared("MAIN_TYPE");
// Has to be shared: it tells which farm to load, so it cannot depend on one.
inline constexpr Form FARM_TYPE = Shared("FARM_TYPE");
inline constexpr Form VOLUME = Shared("VOLUME");
inline constexpr Form FIRST_COIN = Shared("FIRST_COIN");
// The two indices stand side by side without a separator: collection 1, id 12 gives
// CHARACTER_REG112. Collection 11, id 2 would give the same, so the keys stay distinct only while
// the collection has one digit.
inline constexpr Form CHARACTER_REG = Shared("CHARACTER_REG##");                      // collection, id
inline constexpr Form CHARACTER_LEVEL = Shared("CHARACTER_LEVEL##");                  // collection, id
inline constexpr Form CHARACTER_NEW_REG = Shared("CHARACTER_NEW_REG##");              // collection, id
inline constexpr Form CHARACTER_WATCHED_VIDEO = Shared("CHARACTER_WATCHED_VIDEO##");  // collection, id
inline constexpr Form LEVEL_CONDITION_COUNT = Shared("LEVEL_CONDITION_COUNT##");      // collection, id
inline constexpr Form SUGOROKU_DICE_VALUE = Shared("SUGOROKU_DICE_VALUE");
inline constexpr Form SUGOROKU_MOVE_COUNT = Shared("SUGOROKU_MOVE_COUNT");
inline constexpr Form SUGOROKU_HISTORY = Shared("SUGOROKU_HISTORY#");
inline constexpr Form SUGOROKU_DICE_REMIND_COUNT = Shared("SUGOROKU_DICE_REMIND_COUNT");
inline constexpr Form SUGOROKU_CURRENT = Shared("SUGOROKU_CURRENT");
inline constexpr Form SUGOROKU_TIMER = Shared("SUGOROKU_TIMER");
inline constexpr Form SUGOROKU_CAR_DIR = Shared("SUGOROKU_CAR_DIR");
inline constexpr Form SUGOROKU_MAP = Shared("SUGOROKU_MAP");
inline constexpr Form SUGOROKU_FARM = Shared("SUGOROKU_FARM");
inline constexpr Form SUGOROKU_COIN = Shared("SUGOROKU_COIN");
inline constexpr Form SUGOROKU_EXP = Shared("SUGOROKU_EXP");
inline constexpr Form SUGOROKU_EVENT = Shared("SUGOROKU_EVENT");
inline constexpr Form REVIEW = Shared("REVIEW");
inline constexpr Form RESORT_EVENT = Shared("RESORT_EVENT");
inline constexpr Form CHK_SPECIAL_WORKER = Shared("CHK_SPECIAL_WORKER");
inline constexpr Form FARM_ANIMAL_LOCK = Shared("FARM_ANIMAL_LOCK#");
inline constexpr Form FACILITY_LOCK = Shared("FACILITY_LOCK#");
inline constexpr Form ITEM_LOCK = Shared("ITEM_LOCK#");
inline constexpr Form SALE_TICKET = Shared("SALE_TICKET");
inline constexpr Form SILO_ITEM = Shared("SILO_ITEM");
inline constexpr Form CN_WORKER_AD_LIMIT = Shared("CN_WORKER_AD_LIMIT");
inline constexpr Form CN_WORKER_AD_TIME = Shared("CN_WORKER_AD_TIME");

inline constexpr Form PREV_SYSTEM_TIME = PerFarm("PREV_SYSTEM_TIME");
inline constexpr Form LEVEL = PerFarm("LEVEL");
inline constexpr Form EXP = PerFarm("EXP");
inline constexpr Form COIN = PerFarm("COIN");
inline constexpr Form STORE_LEVEL = PerFarm("STORE_LEVEL");
inline constexpr Form STORE_BASKET = PerFarm("STORE_BASKET_#_#");              // table, basket
// The word ITEM keeps these apart from the baskets: without it, slot 1 of basket 4 on table 1
// would share STORE_BASKET_1_4_1 with a basket at the resort.
inline constexpr Form STORE_BASKET_ITEM = PerFarm("STORE_BASKET_ITEM_#_#_#");  // table, basket, slot
inline constexpr Form STORE_NEXT_CUSTOMER_TIME = PerFarm("STORE_NEXT_CUSTOMER_TIME");
inline constexpr Form STORE_STOCK_EARNINGS = PerFarm("STORE_STOCK_EARNINGS");
inline constexpr Form STORE_UPDATE_TIME = PerFarm("STORE_UPDATE_TIME");
inline constexpr Form SAILO_LEVEL = PerFarm("SAILO_LEVEL");
inline constexpr Form SAILO_GRASS_STOCK = PerFarm("SAILO_GRASS_STOCK");
inline constexpr Form SAILO_GRASS_TIME = PerFarm("SAILO_GRASS_TIME_#_#");  // area, tuft
inline constexpr Form SAILO_SPOUT_OUT_TIME = PerFarm("SAILO_SPOUT_OUT_TIME");
inline constexpr Form SAILO_UPDATE_TIME = PerFarm("SAILO_UPDATE_TIME");
inline constexpr Form HOTEL_LEVEL = PerFarm("HOTEL_LEVEL");
inline constexpr Form HOTEL_CUSTOMER_TIME = PerFarm("HOTEL_CUSTOMER_TIME_#");
inline constexpr Form HOTEL_CUSTOMER_TYPE = PerFarm("HOTEL_CUSTOMER_TYPE_#");
inline constexpr Form HOTEL_CUSTOMER_VISIT_TIME = PerFarm("HOTEL_CUSTOMER_VISIT_TIME");
inline constexpr Form HOTEL_UPDATE_TIME = PerFarm("HOTEL_UPDATE_TIME");
inline constexpr Form TREE_PLANT = PerFarm("TREE_PLANT");
inline constexpr Form FACILITY_STATE = PerFarm("FACILITY_STATE#");
inline constexpr Form FACILITY_TYPE = PerFarm("FACILITY_TYPE#");
// Unambiguous without a separator, as the clock runs from 0 to 2 and so has one digit:
// FACILITY_TIME210 can only be clock 2 of plot 10.
inline constexpr Form FACILITY_TIME = PerFarm("FACILITY_TIME##");                // clock, plot
inline constexpr Form FACILITY_FARM_ANIMAL = PerFarm("FACILITY_FARM_ANIMAL##");  // slot, plot
inline constexpr Form FACILITY_GIVE_GRASS = PerFarm("FACILITY_GIVE_GRASS##");    // slot, plot
inline constexpr Form FACILITY_TREE = PerFarm("FACILITY_TREE#");
inline constexpr Form FACILITY_TREE_PLANT = PerFarm("FACILITY_TREE_PLANT#");
inline constexpr Form FACILITY_ENABLE = PerFarm("FACILITY_ENABLE#");
inline constexpr Form WILD_ANIMAL_VISIT_TIME = PerFarm("WILD_ANIMAL_VISIT_TIME_#");
inline constexpr Form WILD_ANIMAL_TIME = PerFarm("WILD_ANIMAL_TIME_#_#");  // category, area
inline constexpr Form WILD_ANIMAL_TYPE = PerFarm("WILD_ANIMAL_TYPE_#_#");  // category, area
inline constexpr Form ALBUM_DISP = PerFarm("ALBUM_DISP#");
inline constexpr Form WORKER_LEVEL = PerFarm("WORKER_LEVEL#");
inline constexpr Form WORKER_PLACE = PerFarm("WORKER_PLACE#");
inline constexpr Form WORKER_RELEASE = PerFarm("WORKER_RELEASE#");
inline constexpr Form SILO_SPEEDUP_TIME = PerFarm("SILO_SPEEDUP_TIME");
inline constexpr Form SILO_SPEEDUP_FLAG = PerFarm("SILO_SPEEDUP_FLAG");
inline constexpr Form SALE_TICKET_SUM_PRICE = PerFarm("SALE_TICKET_SUM_PRICE");
// Kept per farm, unlike CN_WORKER_AD_LIMIT and CN_WORKER_AD_TIME.
inline constexpr Form CN_WORKER_AD = PerFarm("CN_WORKER_AD#");

}  // namespace bm::key
