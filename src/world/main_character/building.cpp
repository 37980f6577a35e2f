/*
 * Moves the farmer round the standing points of all queued builds. Blocks lie one after another in
 * a single queue, and current is the point in use. RegistConstructQueue starts the round,
 * CheckConstruct hops on when the monitor runs out, and NotifyConstruct takes a block out and
 * repairs current. DoConstruct needs a valid current, so it is called only after that has been
 * set.
 */
#include <algorithm>

#include "core/manager.h"
#include "presentation/sound.h"
#include "story/event.h"
#include "world/figure/parts_controller.h"
#include "world/main_character.h"
#include "world/map.h"

namespace bm {
namespace {

void PlayHammer() {
    if (Manager::events->state == StoryState::ENDING) return;
    Manager::sound->PlaySe(Sound::eSe::CONSTRUCT);
}

}  // namespace

int MainCharacter::ConstructInfo::Find(Block block) const {
    // Add appends a block whole and Remove erases it whole, so its points stay adjacent and the
    // first match is its start.
    const auto first = std::ranges::find(queue, block.data(), &Spot::block);
    return first == queue.end() ? -1 : static_cast<int>(first - queue.begin());
}

bool MainCharacter::ConstructInfo::Add(Block block) {
    // An empty block would add no point, and the caller would then start a build with nothing to
    // stand on.
    if (block.empty() || Find(block) >= 0) return false;
    for (const ConstructPosition& position : block) queue.push_back({position, block.data()});
    return true;
}

bool MainCharacter::ConstructInfo::Remove(Block block) {
    return std::erase_if(queue, [block](const Spot& spot) { return spot.block == block.data(); }) > 0;
}

void MainCharacter::RegistConstructQueue(Block block) {
    // Read before Add, which fills the queue. If a build was running, its current point and timer
    // carry on and the new points wait their turn.
    const bool building = construct_info.isConst();
    if (!construct_info.Add(block)) return;
    map().RemoveTurnCharactor(*this);
    if (building) return;
    construct_info.current = 0;
    construct_info.hammer = 0;
    PlayHammer();
    DoConstruct();
}

void MainCharacter::DoConstruct() {
    const ConstructPosition& spot = construct_info.queue.at(construct_info.current);
    PlayWorkAnimation(spot.land ? eWorkMotion::_CONST_1 : eWorkMotion::_CONST_2);
    SetSortingOrder(spot.order_in_layer);
    SetPos(spot.position);
    SetFlipX(spot.flipX);
    construct_info.monitor.Start();
}

void MainCharacter::CheckConstruct(float frame_time) {
    ConstructInfo& build = construct_info;
    if (!build.isConst()) return;
    if (build.monitor.TimeOut(frame_time)) {
        // Wraps round: with 3 points, 2 is followed by 0. A single point is simply taken up again.
        build.current = (build.current + 1) % std::ssize(build.queue);
        DoConstruct();
    } else if (work_motion == eWorkMotion::_CONST_1 && !controller->IsPlaying()) {
        // Time counts only once the first pass of the land motion is over, and then a blow sounds
        // each HAMMER_SOUND_TIME.
        build.hammer += frame_time;
        if (build.hammer < HAMMER_SOUND_TIME) return;
        build.hammer = 0;
        PlayHammer();
    }
}

void MainCharacter::NotifyConstruct(Block block) {
    ConstructInfo& build = construct_info;
    // The start must be found before Remove erases the block.
    const int start = build.Find(block);
    if (!build.Remove(block)) return;

    if (!build.isConst()) {
        build.monitor.Stop();
        if (!grass_cut_info.queue.empty()) return;  // The last tuft brings the farmer back.
        ReturnField();
        if (harvest) controller->Stop();  // Its motion is gone, so the next check ends the harvest.
    } else if (build.current >= start + std::ssize(block)) {
        // The farmer stands in a later block, whose points have moved down. With blocks of 4 and 3
        // points, removing the first turns current 5 into 1, the same place.
        build.current -= std::ssize(block);
    } else if (build.current >= start) {
        // The farmer's own block is gone, so he goes to the one that followed it. Removing the
        // second of those blocks gives 4 % 4 = 0, the first point of the other.
        build.current = start % std::ssize(build.queue);
        DoConstruct();
    }
}

}  // namespace bm
