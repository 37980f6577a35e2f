#pragma once

#include "core/kinds/customer.h"
#include "core/kinds/facility.h"
#include "core/kinds/fish.h"
#include "core/kinds/wild_animal.h"

namespace bm {

/// What things cost, from which farm level they are offered, and what the game pays. The formulas read the
/// loaded game's levels at the moment of the call.
namespace Price {

inline constexpr int WORKER_MENU_LEVEL = 2;
inline constexpr int RESORT_MENU_LEVEL = 20;

inline constexpr std::array tOPEN_ROOM_LEVEL{4, 10, 20, 30};
inline constexpr std::array tOPEN_ROOM_PRICE{500, 3000, 30000, 60000};
inline constexpr std::array tOPEN_TABLE_LEVEL{1, 9, 16, 25};
inline constexpr std::array tOPEN_TABLE_PRICE{0, 2000, 12000, 30000};
inline constexpr std::array tOPEN_SAILO_LEVEL{1, 8, 15, 25};
inline constexpr std::array tOPEN_SAILO_PRICE{0, 3000, 15000, 40000};

// By plot.
inline constexpr std::array tOPEN_FACILITY_UNLOCK_LEVEL{1, 1, 4, 4, 8, 8, 16, 16, 25, 25, 30};
inline constexpr std::array tOPEN_FACILITY_UNLOCK_PRICE{0,     0,     1000,  1000,  5000,  5000,
                                                        10000, 10000, 40000, 40000, 100000};

/// By the number already hired.
inline constexpr std::array tOPEN_WORKER_PRICE{10,    30,    50,    200,   500,   1000, 5000,
                                               10000, 10000, 10000, 10000, 10000, 10000};

extern const KindArray<FacilityType, int> tOPEN_FACILITY_PRICE, tOPEN_FACILITY_BUY_UNLOCK_LEVEL;
extern const KindArray<FacilityItem, int> tOPEN_FACILITY_ITEM_PRICE, tOPEN_FACILITY_ITEM_BUY_UNLOCK_LEVEL;
extern const KindArray<FarmAnimalType, int> tOPEN_FARM_ANIMAL_PRICE;

// The locks of the edit mode.
extern const KindArray<FarmAnimalLock, int> tUNLOCK_FARM_ANIMAL_LEVEL, tUNLOCK_FARM_ANIMAL_PRICE;
extern const KindArray<FacilityLock, int> tUNLOCK_FACLITY_LEVEL, tUNLOCK_FACLITY_PRICE;
extern const KindArray<FacilityLockItem, int> tUNLOCK_ITEM_LEVEL, tUNLOCK_ITEM_PRICE;

constexpr int OpenRoomLevel(int room_id) { return tOPEN_ROOM_LEVEL.at(room_id); }
constexpr int OpenRoomPrice(int room_id) { return tOPEN_ROOM_PRICE.at(room_id); }
constexpr int OpenTableLevel(int table_id) { return tOPEN_TABLE_LEVEL.at(table_id); }
constexpr int OpenTablePrice(int table_id) { return tOPEN_TABLE_PRICE.at(table_id); }
constexpr int OpenSailoLevel(int sailo_id) { return tOPEN_SAILO_LEVEL.at(sailo_id); }
constexpr int OpenSailoPrice(int sailo_id) { return tOPEN_SAILO_PRICE.at(sailo_id); }
constexpr int OpenFacilityUnlockLevel(int plot) { return tOPEN_FACILITY_UNLOCK_LEVEL.at(plot); }
constexpr int OpenFacilityUnlockPrice(int plot) { return tOPEN_FACILITY_UNLOCK_PRICE.at(plot); }
constexpr int OpenWorkerPrice(int count) { return tOPEN_WORKER_PRICE.at(count); }
constexpr int OpenWorkerMenu() { return WORKER_MENU_LEVEL; }
constexpr int OpenFarmMenu() { return RESORT_MENU_LEVEL; }
inline int OpenFacilityPrice(FacilityType type) { return tOPEN_FACILITY_PRICE[type]; }
inline int OpenFacilityBuyUnlockLevel(FacilityType type) { return tOPEN_FACILITY_BUY_UNLOCK_LEVEL[type]; }
inline int OpenFacilityItemPrice(FacilityItem tree) { return tOPEN_FACILITY_ITEM_PRICE[tree]; }
inline int OpenFacilityItemBuyUnlockLevel(FacilityItem tree) {
    return tOPEN_FACILITY_ITEM_BUY_UNLOCK_LEVEL[tree];
}
/// What the player gets for letting an animal go.
constexpr int OpenAnimalReleasePrice(FarmAnimalType) { return 10; }
int OpenFarmAnimalLevel(FarmAnimalType type);
int OpenFarmAnimalPrice(FarmAnimalType type);
int LvUpWorkerPrice();

int HarvestPrice(FarmAnimalType type);
int HarvestPrice(FishType type);
int CustomerPrice(CustomerType type);
int CoinGrassCut();
int CoinCustomerTip(CustomerType type);
/// `wild_plots` counts the map's plots in the state NONE or GRASS. Only the map knows: a mown plot is still
/// saved as GRASS.
int CoinEgg(int wild_plots);
int CoinSugorokuBag();
int CoinSugorokuFarm();

int ExpGrassCut();
int ExpWildAnimalTip(WildAnimalType type);
int ExpWildAnimalHeart(WildAnimalType type);
int ExpLodging(CustomerType type);
int ExpAddFacility(FacilityType type);
/// The table has it, though planting a tree pays no experience.
int ExpAddFacility(FacilityItem tree);
int ExpAddAnimal(FarmAnimalType type);
int ExpHarvest(FarmAnimalType type);
int ExpHarvest(FishType type);
int ExpSiloGrass();
int ExpEgg();
int ExpSugorokuBag();
int ExpSugorokuFarm();

}  // namespace Price

}  // namespace bm
