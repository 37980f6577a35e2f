/*
 * Runs the harvest queue, whose first entry is the one under way. DoHarvest poses the harvester,
 * settles the produce at once and sets harvest; CheckHarvest waits for the motion to end, and
 * FinishHarvest then drops the entry and starts the next or resumes other work. Animals and fish
 * take separate paths but share the store check, the payment in EarnExp and the report in Refuse.
 */
#include <algorithm>

#include "business/store_manager.h"
#include "core/manager.h"
#include "core/price.h"
#include "engine/app.h"
#include "farm/facility.h"
#include "farm/farm_animal.h"
#include "presentation/common/conditions.h"
#include "presentation/common/popups.h"
#include "presentation/effect.h"
#include "presentation/sound.h"
#include "world/figure/parts_controller.h"
#include "world/main_character.h"
#include "world/map.h"

namespace bm {
namespace {

constexpr int PRODUCE_ORDER = 1999;
// Where things appear: produce and fish above the harvester, a level badge above the animal or the fish.
constexpr Vec2 PRODUCE_OFFSET{0, 0.3f};
constexpr Vec2 FISH_OFFSET{0, 0.2f};
constexpr Vec2 ANIMAL_BADGE_OFFSET{0, 0.1f};
constexpr Vec2 FISH_BADGE_OFFSET{0, 0.5f};

StoreManager& Shop() { return *Manager::instance->store; }

void Cry(const FarmAnimal& animal) { Manager::sound->PlaySe(FarmAnimal::PrefixToSound[animal.prefix]); }

}  // namespace

void MainCharacter::RegistHarvestQueue(const HarvestInfo& info) {
    // Keeps the build's timed hop from carrying the farmer away from the harvest.
    construct_info.monitor.Stop();
    harvest_info.push_back(info);
    map().RemoveTurnCharactor(*this);
    // The new entry is already counted, so a size of 1 means that nothing was under way.
    if (harvest_info.size() == 1) {
        DoHarvest(info, false);
    } else {
        controller->Stop();  // The next check ends the harvest under way, so that a slide never waits.
    }
}

void MainCharacter::DelHarvestQueue(const FarmAnimal& animal) {
    const auto entry =
        std::ranges::find(harvest_info, &animal, [](const HarvestInfo& info) { return info.animal.get(); });
    if (entry == harvest_info.end()) return;
    if (entry == harvest_info.begin()) {
        // The first entry has to stay, because FinishHarvest erases the front when the motion ends
        // and would otherwise drop the next harvest. Its fishing flag stays false, which still
        // marks it as an animal's.
        entry->animal = nullptr;
    } else {
        harvest_info.erase(entry);
    }
}

void MainCharacter::CheckHarvest() {
    if (EndHarvestMotion()) FinishHarvest(false);
}

bool MainCharacter::EndHarvestMotion() {
    if (!harvest || controller->IsPlaying()) return false;
    // Cleared before the result is returned, so one motion is finished only once.
    harvest = false;
    if (harvest_info.empty()) return true;
    // The entry decides, not `work_motion`, which a build may have changed meanwhile.
    if (harvest_info.front().fishing && success_fishing) harvest_info.front().facility->NotifyFishng();
    SetFlipX(false);
    return true;
}

void MainCharacter::FinishHarvest(bool interval_disp) {
    if (!harvest_info.empty()) harvest_info.erase(harvest_info.begin());
    if (harvest_info.empty()) {
        ResumeWork();
    } else {
        // DoHarvest takes its entry by value, so changes to the queue during the call do not
        // affect it.
        DoHarvest(harvest_info.front(), interval_disp);
    }
}

bool MainCharacter::DoHarvest(HarvestInfo info, bool interval_disp) {
    const bool horse = info.animal && info.animal->prefix == FarmAnimalPrefix::HORSE;
    // Set even if the produce is refused or the animal is lost: the motion plays all the same, and
    // its end moves the queue on.
    harvest = true;
    SetFlipX(info.flipX);
    PlayWorkAnimation(info.fishing ? eWorkMotion::_FISHING_1
                      : horse      ? eWorkMotion::_GET_2
                                   : eWorkMotion::_GET_1);
    SetSortingOrder(info.facility->GetBaseOrder() + Facility::HARVEST_BASE_ORDER);
    object().SetWorldPosition(info.pos);

    // The animal has gone since it was queued. Nothing is gathered or reported, and interval stays
    // as it is.
    if (!info.fishing && !info.animal) return false;
    // A horse goes to its race instead of giving produce, so the store is not asked and no
    // experience is paid here.
    if (horse) {
        Cry(*info.animal);
        info.facility->GoToRace(*info.animal);
        return true;
    }
    const bool taken = info.fishing ? CatchFish(*info.facility) : HarvestAnimal(*info.facility, *info.animal);
    if (!taken) Refuse(info);
    // Must follow Refuse, which reports when interval is 0. With interval_disp, refusals in a row
    // leave it at 1, 2, 0, so the first, fourth and seventh are reported. A success, or a call
    // without interval_disp, sets it back to 0.
    interval = !taken && interval_disp && interval < MAX_INTERVAL ? interval + 1 : 0;
    return taken;
}

bool MainCharacter::HarvestAnimal(Facility& facility, FarmAnimal& animal) {
    // For a show animal the test stops early, so nothing is stored and a full store cannot refuse
    // it. For the others AddHarvest both asks and stores, so it must run once, before any effect.
    if (!FarmAnimal::IsShowAnimal(animal.prefix) && !Shop().AddHarvest(animal.type)) return false;
    if (animal.my_id != FacilityData::TREE_SLOT) Cry(animal);
    Manager::sound->PlayGet();
    facility.DelGrassGauge(animal);
    animal.ChangeSate(FarmAnimal::eState::_GET_1);
    Common::OccurGetHarvest(animal.type, object().WorldPosition() + PRODUCE_OFFSET, Shop().GetStorePos(),
                            PRODUCE_ORDER);
    EarnExp(animal.type, Price::ExpHarvest(animal.type), object().WorldPosition(),
            animal.object().WorldPosition() + ANIMAL_BADGE_OFFSET, animal.object());
    return true;
}

bool MainCharacter::CatchFish(Facility& facility) {
    const FishType fish = Fishing();
    // Kept in a member because EndHarvestMotion needs it after the motion, to tell the facility of
    // the catch.
    success_fishing = Shop().AddHarvest(fish);
    if (!success_fishing) return false;
    Manager::sound->PlaySe(Sound::eSe::FISHING);
    facility.DelGrassGauge(nullptr);
    const Vec2 landed = object().WorldPosition() + FISH_OFFSET;
    Common::OccurGetHarvest(fish, landed, Shop().GetStorePos(), PRODUCE_ORDER);
    if (!Data::Current().GetReg(fish)) Data::Current().SetReg(fish);
    // The badge's offset is added to the fish's own, so it appears 0.2 + 0.5 = 0.7 above the
    // harvester.
    EarnExp(fish, Price::ExpHarvest(fish), object().WorldPosition(), landed + FISH_BADGE_OFFSET,
            facility.object());
    return true;
}

FishType MainCharacter::Fishing() {
    const Common::ConditionCompare farm = Common::GetCompareData();
    // Has room for every kind of fish, in case all conditions are met.
    ShortList<FishType, COUNT<FishType>> biting;
    for (const FishType fish : All<FishType>()) {
        if (Common::IsMeetConditions(fish, farm)) biting.push_back(fish);
    }
    // With no condition met there is still a catch, AYU_1.
    return biting.empty() ? FishType::AYU_1 : Random::Pick(biting);
}

void MainCharacter::EarnExp(Data::Entry entry, int exp, Vec2 from, Vec2 badge_pos, Object& badge_parent) {
    Data& data = Data::Current();
    // Counts the harvest as well as testing for a new level, so it must run once per harvest. At a
    // new level an exp of 5 is paid as 10.
    if (data.AddLevelCondCount(entry)) {
        Manager::sound->PlaySe(Sound::eSe::LEVELUP_SMALL);
        Effect::LevelupSmall(data.Character(entry).level, badge_pos, badge_parent);
        exp *= 2;
    }
    Effect::PayExp(exp, 1, from);
}

void MainCharacter::Refuse(const HarvestInfo& info) {
    // The facility or animal hears of every refusal; the flag tells it whether to report this one.
    // The store's own notice also depends on store_inner.
    const bool report = interval == 0;
    if (report && !Shop().store_inner) Shop().StoreMax();
    if (info.fishing) {
        info.facility->FailedFishng(report);
    } else {
        // The animal is present here, since DoHarvest returns early for an entry that has lost it.
        info.animal->FailedHarvest(report);
    }
}

}  // namespace bm
