/*
 * Loads the workers slot by slot and saves each change to them and to the video counters. In Init
 * a slot's level is read before its place, since only a hired worker may hold one, and
 * Data::farm_type must already be set, since it decides which slots are for hire.
 */
#include "core/data/worker_data.h"

#include "core/convert.h"
#include "core/data/data.h"
#include "core/data/saved.h"

namespace bm {
namespace {

constexpr int NEVER_HIRED = -1;

// Places before HOTEL share their numbers with the farm's plots, so they exist only if that plot
// does; HOTEL and those after it need no plot.
bool Exists(WorkPlace place) {
    return place >= WorkPlace::HOTEL || Data::facility_init_enabled(Index(place)) != FacilityData::ABSENT;
}

}  // namespace

void WorkerData::Init() {
    ShortList<WorkPlace, SLOT_MAX> taken;
    for (int slot = 0; slot < SLOT_MAX; ++slot) {
        // The normal farm offers slots 0 to 12, the other farm only 0 to 11. There slot 12 may
        // hold no level but 0, and so no place either.
        const bool for_hire = slot < WORKER_MAX + SpecialMax(Data::farm_type);
        worker_level[slot] = saved::Int(key::WORKER_LEVEL(slot), 0, 0, for_hire ? WORKER_LEVEL_MAX : 0);
        worker_place[slot] = saved::OneOf(key::WORKER_PLACE(slot), WorkPlace::NONE, [&](WorkPlace place) {
            return worker_level[slot] > 0 && Exists(place) && !taken.contains(place);
        });
        // Two workers cannot share a place: the lower slot keeps it and the later one reads as
        // NONE. NONE is listed too, but as the fallback it stays allowed for everyone.
        taken.push_back(worker_place[slot]);
        worker_release[slot] = saved::Int(key::WORKER_RELEASE(slot), NEVER_HIRED, 0, SLOT_MAX);
        cn_worker_ad[slot] = saved::Int(key::CN_WORKER_AD(slot), 0, 0, CN_WORKER_AD_MAX);
    }
    cn_ad_limit = saved::Int(key::CN_WORKER_AD_LIMIT(), 0, 0, CN_WORKER_AD_LIMIT_MAX);
    cn_ad_update_time = saved::Stamp(key::CN_WORKER_AD_TIME());
}

bool WorkerData::IsExist() const {
    return std::ranges::any_of(worker_level, [](int level) { return level > 0; });
}

int WorkerData::LevelOf(WorkerType type) const { return worker_level.at(Convert::WorkerTypeToIndex[type]); }

// Raising 0 to 1 is what hires a worker. There is no cap here, so the level must be below
// WORKER_LEVEL_MAX: a saved 5 would read as 0.
void WorkerData::SetWorkerLvUP(int slot) {
    saved::Set(worker_level.at(slot), key::WORKER_LEVEL(slot), worker_level.at(slot) + 1);
}

void WorkerData::SetWorkerPlace(int slot, WorkPlace place) {
    saved::Set(worker_place.at(slot), key::WORKER_PLACE(slot), place);
}

void WorkerData::SetWorkerRelease(int slot, int count) {
    saved::Set(worker_release.at(slot), key::WORKER_RELEASE(slot), count);
}

void WorkerData::SetWorkerAd(int slot) {
    int& watched = cn_worker_ad.at(slot);
    saved::Set(watched, key::CN_WORKER_AD(slot), std::min(watched + 1, CN_WORKER_AD_MAX));
}

void WorkerData::SetWorkerAdLimit() { saved::Set(cn_ad_limit, key::CN_WORKER_AD_LIMIT(), cn_ad_limit + 1); }
void WorkerData::ResetWorkerAdLimit() { saved::Set(cn_ad_limit, key::CN_WORKER_AD_LIMIT(), 0); }
void WorkerData::SetRestoreTime(Ticks time) { saved::Set(cn_ad_update_time, key::CN_WORKER_AD_TIME(), time); }

}  // namespace bm
