/*
 * Runs the jobs of a placed worker: timed grass cutting and harvesting on a plot, coin bags at the
 * hotel, and building work. The two timers that Update drives only ask the plot to check for work.
 * Jobs come in through RegistHarvestQueue and RegistConstructQueue, and a queued harvest goes
 * ahead of construction.
 */
#include "business/hotel_manager.h"
#include "core/manager.h"
#include "farm/facility.h"
#include "farm/farm_animal.h"
#include "presentation/touch/touch_event.h"
#include "world/worker.h"

namespace bm {
namespace {

constexpr int PICK_UP_LEVEL = 2, HARVEST_LEVEL = 3;
/// Between tries while the shop is full.
constexpr float REFUSED_HARVEST_TIMER = 5.0f;

}  // namespace

int Worker::Level() const { return Data::Current().worker_data.LevelOf(type); }

void Worker::Update(float frame_time) {
    // Initialize sets `plot` just for places below HOTEL, so other workers move without running
    // these timers.
    if (plot) {
        CheckCutGrassTime(frame_time);
        CheckHarvestTime(frame_time);
    }
    MainCharacter::Update(frame_time);
}

void Worker::PlayWorkAnimation(eWorkMotion work) {
    SetWorkItem(FigureItem::NONE, FigureItem::NONE);
    MainCharacter::PlayWorkAnimation(work);
}

void Worker::CollectCoinBag() {
    coin_bag_list.pop_front();
    harvest = true;
    PlayWorkAnimation(eWorkMotion::_GET_1);
    // The exchange frees `destination` for the next bag and still hands over the cell just
    // reached, which is also the room's number.
    Manager::instance->hotel->CollectCoinBag(std::exchange(destination, DEST_NON));
}

void Worker::CheckCutGrassTime(float frame_time) {
    if (plot->State() != Facility::eState::GRASS) return;
    grass_cut_time += frame_time;
    if (grass_cut_time < GRASS_CUT_TIMER) return;
    grass_cut_time = 0;
    plot->CheckGrass();
}

void Worker::FinishGrassCut() {
    if (Level() >= PICK_UP_LEVEL) plot->WorkerGetCoinExp();
}

void Worker::GetCoinExp(Object& drop) { drop.Get<TouchEvent>().ClickDown.Raise(); }

// A tree can be harvested while the plot under it is being built on. The harvest then comes first, and its
// end leads to whatever is left to do.
void Worker::RegistConstructQueue(Block block) {
    if (!construct_info.Add(block)) return;
    construct_info.current = 0;
    construct_info.hammer = 0;
    if (harvest_info.empty()) DoConstruct();
}

void Worker::NotifyConstruct(Block block) {
    if (!construct_info.Remove(block)) return;
    construct_info.monitor.Stop();
    if (harvest_info.empty()) ReturnField();
}

void Worker::CheckHarvestTime(float frame_time) {
    const bool yields = plot->State() == Facility::eState::ACTIVE || plot->Tree() != Facility::eItem::NONE;
    if (!yields || Level() < HARVEST_LEVEL) return;
    harvest_time += frame_time;
    if (harvest_time < harvest_to) return;
    harvest_time = 0;
    plot->CheckHarvest();
}

void Worker::RegistHarvestQueue(const HarvestInfo& info) {
    harvest_info.push_back(info);
    // A longer queue means that a harvest is already under way, so this one waits its turn.
    if (harvest_info.size() > 1) return;
    construct_info.monitor.Stop();
    object().SetParent(Manager::instance->object());
    DoHarvest(info, true);
}

bool Worker::DoHarvest(HarvestInfo info, bool /*interval_disp*/) {
    const bool taken = MainCharacter::DoHarvest(info, true);
    // CheckHarvestTime counts up to this before it asks the plot again.
    harvest_to = taken ? HARVEST_TIMER : REFUSED_HARVEST_TIMER;
    return taken;
}

void Worker::FinishHarvest(bool interval_disp) {
    // Read before the base call, a size of 1 means that only the harvest now ending is left.
    if (harvest_info.size() == 1) object().SetParent(plot->object());
    MainCharacter::FinishHarvest(interval_disp);
}

void Worker::Close() {
    // Touch comes back on before the list is cleared, as the list is what tells which animals and
    // facilities are waiting.
    for (const HarvestInfo& info : harvest_info) {
        if (info.animal) info.animal->SetTouchEnable(true);
        if (info.fishing) info.facility->SetTouchEnabled(true);
    }
    harvest_info.clear();
}

}  // namespace bm
