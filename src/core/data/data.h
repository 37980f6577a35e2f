#pragma once

#include <string>

#include "core/data/character_data.h"
#include "core/data/facility_data.h"
#include "core/data/hotel_data.h"
#include "core/data/sailo_data.h"
#include "core/data/store_data.h"
#include "core/data/sugoroku_data.h"
#include "core/data/wild_animal_data.h"
#include "core/data/worker_data.h"
#include "core/kinds/fish.h"
#include "engine/math.h"

namespace bm {

/// Where a builder stands while working.
struct ConstructPosition {
    bool flipX = false;
    Vec2 position{0, 0};
    bool land = false;  ///< Chooses between the two work motions.
    int order_in_layer = 0;
};

/// The saved game, with the farm that is loaded. The root makes one at every load of the game scene.
/// Read the fields freely, but change them through the setters, which write the key at once.
class Data {
public:
    using eFarmType = FarmType;
    using eLang = Language;
    using eMainType = MainType;
    using eHARVEST = Harvest;
    using Condition = bm::Condition;
    using ConstructPosition = bm::ConstructPosition;
    using CharacterData = bm::CharacterData;
    using FacilityData = bm::FacilityData;
    using StoreData = bm::StoreData;
    using HotelData = bm::HotelData;
    using SailoData = bm::SailoData;
    using WildAnimalData = bm::WildAnimalData;
    using SugorokuData = bm::SugorokuData;
    using WorkerData = bm::WorkerData;

    static constexpr int LEVEL_MAX = 99;
    static constexpr int CHARACTER_LEVEL_MAX = 99;
    static constexpr int BALANCE_MAX = 99'999'999;
    /// A balance may be negative, or above BALANCE_MAX until the counter trims it, but never beyond this:
    /// two such amounts still add up without overflow.
    static constexpr int COIN_LIMIT = 1'000'000'000;
    static constexpr int ROOM_MAX = HotelData::LEVEL_MAX;
    static constexpr int LAYER_UP = 10000;
    static constexpr int FACILITY_MAX = 11;
    static constexpr int ITEMS_MAX = 99'999;

    static constexpr KindArray<FarmType, int> coin_init_value{{180, 500}};
    static constexpr KindArray<FarmType, int> hotel_init_level{{0, 1}};
    static constexpr KindArray<FarmType, bool> off_on_init{{false, true}};
    /// [level]: the experience that completes it.
    static const std::array<int, LEVEL_MAX + 1> tFARM_LEVEL;
    /// [collection][level - 1]: the steps that take a character to its next level.
    static const KindArray<Collection, std::array<int, CHARACTER_LEVEL_MAX>> tCHARACTER_LEVEL;
    /// [icons - 1][icon]: where the album's hint puts each condition's icon.
    static const std::array<std::array<float, 12>, 12> SetIconX;

    /// The loaded farm. Like `suf`, it stays the old farm's between a farm switch and the next load.
    inline static FarmType farm_type = FarmType::NORMAL;
    /// Ends the keys of the loaded farm.
    inline static std::string suf;

    bool opening = false;
    bool ending = false;
    bool resort_event = false;
    MainType main_type = MainType::MAIN_1;
    bool first_coin = false;
    /// Products of a rush still unpaid. Change it, then `SetSumSaleValue`.
    int reservation_sale_harvest = 0;
    Language lang = Language::EN;
    bool review_flag = false;
    bool chk_special_worker = false;
    int game_time = 0;  ///< Frames since the load.
    int level = 1;
    int coin = 0;
    int exp = 0;
    KindArray<FarmAnimalLock, bool> farm_animal_unlock{};
    KindArray<FacilityLock, bool> facility_unlock{};
    KindArray<FacilityLockItem, bool> item_unlock{};
    int sale_ticket = 0;
    int silo_item = 0;
    KindArray<Collection, CharacterData> character_data;
    StoreData store_data;
    HotelData hotel_data;
    SailoData sailo_data;
    std::array<FacilityData, FACILITY_MAX> facility_data;
    bool tree_plant = false;
    WildAnimalData wild_animal_data;
    SugorokuData sugoroku_data;
    WorkerData worker_data;
    bool get_granpa_coin = false;  ///< Not saved.

    Data() = default;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    ~Data();

    /// The one that was loaded last, which is the root's. Throws if it is gone.
    static Data& Current();

    /// Loads everything. A value that makes no sense is logged and takes its default. A game that never
    /// finished its opening starts from nothing.
    void Init(bool delete_all = false);
    /// Makes what has been written so far permanent as this frame ends, together with the rest of the frame.
    void Save();

    void SetCoinCount(int coins);
    /// Anything beyond what completes the level is dropped.
    void SetExpCount(int experience);
    void SetLevelUp();
    void SetOpening();
    void SetEnding();
    void SetReview();
    void SetSpecialWorker();
    bool ChkSpecialWorker() const { return chk_special_worker; }
    void SetResortEvent();
    void SetMainType(MainType type);
    /// The farm that the next load reads. Until then the old farm plays on, so that whatever happens in the
    /// rest of the frame, a visitor's arrival say, is of that farm and goes to its keys.
    void SetFarmType(FarmType type);
    void SetFirstCoin();
    bool IsSoundOn() const;
    void SetVolume(bool on);
    void SetTreePlant(bool allowed);
    void SetSumSaleValue();
    void SetSystemTime();
    void DecItemsValue(TicketType type, int value);
    void UnLockFarmAnimal(FarmAnimalLock lock);
    void UnLockFacility(FacilityLock lock);
    void UnLockItem(FacilityLockItem lock);
    /// The saved level of either farm.
    int GetFarmLevel(FarmType farm) const;

    // The plots. A setter returns what it stored.
    static int facility_init_enabled(int id);
    FacilityState SetFacilitySate(int id, FacilityState state);
    FacilityType SetFacilityType(int id, FacilityType type);
    Ticks SetFacilityTime(int id, int timer_index, Ticks time);
    FarmAnimalType SetFacilityFarmAnimal(int id, int animal_index, FarmAnimalType animal);
    int SetFacilityGiveGrass(int id, int index, int give_grass);
    FacilityItem SetFacilityTree(int id, FacilityItem tree);
    TreePlant SetFacilityTreePlant(int id, TreePlant plant);
    void EnableFacility(int id);

    /// An entry of the album. Any catalogue's kind converts to one: `data.Character(FishType::EEL_1).level`.
    struct Entry {
        Collection collection;
        int id;

        constexpr Entry(Collection collection, int id) : collection(collection), id(id) {}
        constexpr Entry(FarmAnimalType type) : Entry(Collection::FARMANIMAL, Index(type)) {}
        constexpr Entry(WildAnimalType type) : Entry(Collection::WILDANIMAL, Index(type)) {}
        constexpr Entry(FishType type) : Entry(Collection::FISH, Index(type)) {}
        constexpr Entry(CustomerType type) : Entry(Collection::CUSTOMER, Index(type)) {}
    };

    const CharacterData::Contents& Character(Entry entry) const;
    bool GetReg(Entry entry) const { return Character(entry).reg; }
    void SetReg(Entry entry);
    void SetNewRegFlag(Entry entry, bool is_new);
    void SetWatchedVideo(Entry entry, bool watched);
    /// Counts a harvest, catch, heart or stay. True if that raised the character's level.
    bool AddLevelCondCount(Entry entry);
    /// Whether either farm's album shows a collection: `CharacterData::SHOWN` or one of its siblings.
    int GetAlbumDisp(Collection collection, FarmType album) const;
    void SetAlbumDisp(int state, Collection collection, FarmType album);

private:
    CharacterData::Contents& Edit(Entry entry);
    void LoadAlbum();
};

}  // namespace bm
