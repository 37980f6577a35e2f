#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/data/data.h"
#include "core/kinds/facility.h"
#include "core/kinds/wild_animal.h"
#include "core/kinds/worker.h"
#include "engine/scene/component.h"
#include "farm/facility/animal_info.h"
#include "farm/facility/bus_info.h"
#include "farm/facility/progress_info.h"
#include "farm/facility/structures.h"
#include "farm/facility/tree_info.h"
#include "presentation/common/video_offer.h"
#include "presentation/icon.h"

namespace bm {

class Casher;
class Effect;
class MainCharacter;
class TouchEvent;
class Worker;

/// One of the farm's eleven plots, and the hub of everything on it. It has no per-frame work: bars, timers,
/// touches and its worker drive it. Each group of operations below has its file in `farm/facility/`.
///
///     GRASS <-> EMPTY -> CONSTRUCT -> FIX -> ACTIVE -> GRASS
class Facility final : public Component, public FacilityCatalogue {
public:
    using AnimalInfo = bm::AnimalInfo;
    using BusInfo = bm::BusInfo;
    using ProgressInfo = bm::ProgressInfo;
    using Structures = bm::Structures;
    using TreeInfo = bm::TreeInfo;

    enum class eSortMode { SELECT, FIELD, MENU };

    /// One of the edit mode's icons.
    struct IconIfo {
        Ref<Icon> icon;
        Ref<TouchEvent> touch;
        ConditionCategory category;
    };

    static constexpr int COLM = 2;
    static constexpr int CENTER_ID = 10;  ///< The plot between the two columns, which the resort lacks.
    static constexpr int ANIMAL_MAX = AnimalInfo::ANIMAL_MAX;
    static constexpr int WILD_ANIMAL_MAX = 2;
    static constexpr int WORK_MAX = 4;  ///< The spots where a builder stands in turn.
    static constexpr int CONSTRUCT_TIME = 600;
    static constexpr int RIVER_HARVEST_TIME = 20;
    static constexpr int HONEY_HARVEST_TIME = 30;
    static constexpr int ADD_ORDER = 150;
    static constexpr int HARVEST_BASE_ORDER = 120;
    static constexpr int BUS_BASE_ORDER = 175;
    static constexpr int SELECT_ORDER = 10100;

    // For others to read; only the plot changes them.
    int my_id = 0;
    eState state = eState::NONE;
    eType type = eType::NONE;
    ePrefix prefix = ePrefix::GRAZE;
    int select_index = 0;  ///< The slot or planting spot that the edit mode is working on.
    Ref<MainCharacter> main;
    Ref<Worker> worker;
    Ref<Effect> flower;
    Ref<TouchEvent> touch_event;
    AnimalInfo animal_info{*this};
    TreeInfo tree_info{*this};

    // facility.cpp
    void Init(int id, MainCharacter& farmer);
    eState State() const { return state; }
    eType Type() const { return type; }
    eItem Tree() const { return tree_info.type; }
    FarmAnimalType Animal(int slot) const { return animal_info.types.at(slot); }
    bool IsThereAnimals(int slot) const { return static_cast<bool>(animal_info.animals.at(slot)); }
    bool IsRightColumn() const { return my_id % COLM == 1; }
    bool IsCenter() const { return my_id == CENTER_ID; }
    /// The sign of x that leads from the plot towards the middle of the farm.
    float Inward() const { return IsRightColumn() ? -1 : 1; }
    bool IsFishable() const { return state == eState::ACTIVE && IsFishingSpot(prefix); }
    static constexpr bool ShowsField(eState state) {
        return state == eState::GRASS || state == eState::EMPTY || state == eState::CONSTRUCT;
    }
    int GetBaseOrder() const { return (IsCenter() ? 4 : my_id / COLM) * ADD_ORDER; }
    void SetTouchEnabled(bool enabled);
    void AssignWorker(WorkerType worker_type);
    void FreeWorker();
    /// Takes the video box, the build's bar and the worker back from a layer that the story put the plot on.
    void SetDefaultLayer();
    static std::string MakeFacilityName(eState state, eType type);
    /// Raises the sprites below `trans`. Shadows stay on the ground unless in a menu; SELECT is translucent.
    static void ControlSortingOrder(Object& trans, eSortMode mode, int margin_order);

    // mowing.cpp
    void NotifyGrassCut();
    void NotifyGrassPlant();
    void PausePlant();
    void RestartPlant();
    void CheckGrass();
    void WorkerGetCoinExp(Callback done = {});

    // construction.cpp
    void FixFacility(eType facility);
    void SetConstructVideo();
    /// The tutorial's box, which ends the build without a video.
    void SetPresentConstructBox();
    void RemovePresentBox();

    // edit_icons.cpp
    void Shoping(Casher& mode);
    void PauseShoping();
    void RestartShoping();
    void FinishShoping();
    /// The first icon of a category, or null. Valid until the icons change.
    const IconIfo* GetIconInfo(ConditionCategory category) const;
    /// The species that may live in a kind of facility, or that may join `neighbour` there.
    static std::vector<const Sprite*> GetAnimalIconList(ePrefix prefix,
                                                        FarmAnimalPrefix neighbour = FarmAnimalPrefix::NONE);

    // editing.cpp
    void FixOpenFacility();
    void SelectFacility(eType facility);
    void CancelFacility(eType facility);
    void FixDelFacility(eType facility);
    void SelectFacility(eItem item);
    void CancelFacility(eItem item);
    void FixFacility(eItem item);
    void FixDelFacility(eItem item);

    // livestock.cpp
    /// The figures in the pen; the tree's does not count.
    int AnimalCount() const;
    /// The kinds offered for the selected slot, those within the player's level first.
    std::vector<FarmAnimalType> GetAnimalList() const;
    static std::vector<FarmAnimalType> CreateAnimalList(ePrefix prefix);
    static std::vector<FarmAnimalType> CreateSelectAnimalList(FarmAnimalPrefix animal_prefix);
    void SelectAnimal(FarmAnimalType animal_type);
    void CancelAnimal();
    void FixAnimal(FarmAnimalType animal_type);
    void FixDelAnimal();

    // feeding.cpp
    bool IsHungry(int slot) const;
    void GiveGrass(int slot, bool grass, bool immediate);
    void TouchAnimal(FarmAnimal& animal);

    // harvest.cpp
    /// Whether the animal was ready, and so has been handed to the harvester.
    bool HarvestAnimal(FarmAnimal& animal, MainCharacter& harvester);
    void NotifyHarvest(FarmAnimal& animal);
    /// Without an animal, the fishing spot's bar and fish go.
    void DelGrassGauge(Ref<FarmAnimal> animal);
    void CheckHarvest();

    // race.cpp
    void GoToRace(FarmAnimal& horse);

    // fishing.cpp
    void NotifyFishng();
    void FailedFishng(bool balloon);

    // visitors.cpp
    /// The free seat for that kind of visitor, or -1.
    int IsFreeWild(WildAnimalCategory category) const;
    void ReserveWildAnimal(WildAnimal& visitor, int seat);
    void ReleaseWildAnimal(int seat);
    bool IsFreeTree(TreeInfo::eAnimal perch) const;
    bool ReseveTree(TreeInfo::eAnimal perch, WildAnimal& visitor);
    void ReleaseTree(TreeInfo::eAnimal perch);

private:
    using Pictures = std::vector<const Sprite*>;
    /// A race lasts from the call for the bus until the horse is back.
    enum class eRace { NONE, UNDER_WAY, AWAITS_WORKER };

    // facility.cpp
    const FacilityData& Saved() const;
    bool IsEnabled() const;
    void CreateKeepOut();
    void ChangeState(eState next);
    void Touch();
    void CreateEffectTrash(Vec2 world, SoundEffect sound = SoundEffect::SMOKE);
    void CreateEffectPaper(SoundEffect sound);

    // mowing.cpp
    void WorkerStartGrassCut();

    // construction.cpp
    void RestoreConstruction();
    void StartConstruct(Ticks time);
    /// The build now lasts `seconds` from its start, so that one started longer ago ends at once.
    void CutConstructShort(int seconds);
    void FinishConstruct();
    void CreateFacility();
    void CallBuilder();
    void ReleaseBuilder();

    // edit_icons.cpp
    void SetIcons();
    void SetFacilityIcons();
    void SetTreeIcons();
    void SetSlotIcon(int slot, Pictures offer, Object& parent, Vec2 pos);
    void CreateIcon(Pictures pictures, Object& parent, Vec2 pos, ConditionCategory category, Callback tapped);
    void CreateLockIcon();
    void CreateGrassCutIcon();
    void AddFacility();
    void DelFacility();
    void DelItemFacility();
    void AddItemFacility(int spot);
    void AddAnimal(int slot);
    void DelAnimal(int slot);

    // livestock.cpp
    void RestoreAnimals();
    /// Of whoever is in the pen or on the way there; NONE for an empty one.
    FarmAnimalPrefix PenSpecies() const;
    /// A species and those that share a pen with it.
    static ShortList<FarmAnimalPrefix, 8> Companions(FarmAnimalPrefix species);
    void BuyAnimal(FarmAnimalType animal_type, int slot);
    void BuyOutAnimal(int slot);

    // feeding.cpp
    void Eating(int slot);
    float Fullness(int slot) const;
    Progress& CreateGauge(int slot);

    // harvest.cpp
    void WorkerStartHarvest();
    void RunHoneyTimer();
    void HoneyHarvestTime();

    // race.cpp
    bool IsRacing(int slot) const { return race.at(slot) != eRace::NONE; }
    bool CallRaceBus(FarmAnimal& horse, MainCharacter& harvester);
    void HarvestHorse(MainCharacter& harvester, int slot);
    void TakeOverRaces();
    void RidedBus();
    void FinishRace(int slot);

    // fishing.cpp
    bool HasFish() const;
    bool IsCatchUnderWay() const;
    void RestoreFishing();
    void RunFishTimer();
    void FishingTime();
    void TouchRiver();
    void Fishing(MainCharacter& fisher);
    void LandFish();
    void SettleAbandonedCatch();

    // visitors.cpp
    static void SendAway(std::span<const Ref<WildAnimal>> visitors);

    Structures structures{*this};
    ProgressInfo progress;
    BusInfo bus_info{*this};
    Ref<Object> keep_out;
    std::array<Ref<WildAnimal>, WILD_ANIMAL_MAX> wild_animal_reserve;
    std::array<eRace, ANIMAL_MAX> race{};
    bool fish_landed = false;  ///< The shop has the catch, but the fisher is still reeling in.

    // The build.
    Ref<Progress> construct_prog;  ///< Empty once it has ended.
    std::array<ConstructPosition, WORK_MAX> const_positions;
    std::array<ConstructPosition, WORK_MAX> const_worker_positions;
    VideoOffer present_video;
    Ref<Object> present_box;

    // The edit mode, while it is open.
    Ref<Casher> casher;
    std::vector<IconIfo> icon_list;
    Ref<Object> lock_icon;  ///< Or the hint to cut the grass.
    Ref<Object> selector;
};

}  // namespace bm
