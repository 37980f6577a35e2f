/*
 * Switches the character between its free walk on the map and its jobs. A job that takes it off
 * the field removes it from the map's turn list and puts it in a work pose; once no tufts or
 * harvests are queued, `ResumeWork` goes on to construction or back to the field. Mowing ends
 * through a callback: `StartCut` queues the tuft, the tuft reports to `NotifyGrassCut`, and the
 * report that empties the queue finishes the job. `current_index` is left alone while mowing, so
 * `ReturnField` can put the character back on the square it left.
 */
#include "world/main_character.h"

#include "core/manager.h"
#include "engine/anim/sequence.h"
#include "farm/facility.h"
#include "farm/grass.h"
#include "story/event.h"
#include "world/figure/parts_controller.h"
#include "world/map.h"

namespace bm {
namespace {

// On the field's five columns this is row 1, column 1, just inside the keep-out column.
constexpr int POSE_SQUARE = 6;
constexpr int MOWER_ORDER = 50;  ///< Above the plot's base.
constexpr float GLIDE_TIME = 0.1f;

/// By work motion, each of which has one facing.
constexpr std::array WORK_ANIMATIONS{FigureMotion::_CUT_1_DOWN,     FigureMotion::_CONST_1_SIDE,
                                     FigureMotion::_FISHING_1_SIDE, FigureMotion::_GET_1_UP,
                                     FigureMotion::_GET_2_SIDE,     FigureMotion::_CUT_2_DOWN,
                                     FigureMotion::_CONST_2_SIDE};

}  // namespace

void MainCharacter::Initialize(int type, int /*id*/) {
    // The table holds one block of `COUNT<MainType>` styles per farm type, and `at` throws for an
    // index beyond it.
    Dress(style.at(type + Index(Data::farm_type) * COUNT<MainType>));
}

void MainCharacter::Update(float frame_time) {
    CheckConstruct(frame_time);
    CheckHarvest();
}

void MainCharacter::PlayWorkAnimation(eWorkMotion work) {
    move = eMove::EVENT;
    StopMoving();
    work_motion = work;
    controller->Play(WORK_ANIMATIONS[Index(work)]);
}

void MainCharacter::ReturnField() {
    // While a story event runs, the character gets its square back but no turns.
    if (Manager::events->state == StoryState::NONE) {
        map().AddTurnCharactor(*this);
        move = eMove::WAIT;
    }
    StandOn(current_index);
}

void MainCharacter::StandOn(int square) {
    StopMoving();
    SetPos(square, map().GetFieldPos(square, MapPlace::FIELD));
    SetMotion(eMOTIONTYPE::_STAY_);
    PlayTurnAnimation();
}

/// The farmer has nothing in hand: on to whatever waits.
void MainCharacter::ResumeWork() {
    if (construct_info.isConst()) {
        DoConstruct();
    } else {
        ReturnField();
    }
}

void MainCharacter::EventTutorialGrassCut() {
    map().RemoveTurnCharactor(*this);
    // Needs `current_index` to name the old square still, so it comes before `StandOn`.
    map().ReseveSquare(current_index, POSE_SQUARE, MapPlace::FIELD);
    move = eMove::EVENT;
    SetDirection(eDIRECTION::LEFT);
    SetFlipX(false);
    StandOn(POSE_SQUARE);
}

bool MainCharacter::StartCut(Grass& grass) {
    if (!grass.IsLong()) return false;
    grass_cut_info.queue.push_back(grass);
    grass.Cut(this, [this](Grass& cut) { NotifyGrassCut(cut); });
    return true;
}

void MainCharacter::RegistGrassCutQueue(Grass& grass) {
    if (!StartCut(grass)) return;
    construct_info.monitor.Stop();
    // With a harvest queued, the tuft is still cut and counted, but the character keeps its place
    // and pose.
    if (!harvest_info.empty()) return;
    map().RemoveTurnCharactor(*this);
    PlayWorkAnimation(Data::farm_type == FarmType::RESORT ? eWorkMotion::_CUT_2 : eWorkMotion::_CUT_1);
    StandAtTuft(grass);
}

void MainCharacter::StandAtTuft(Grass& grass) {
    const Vec2 tuft = grass.object().WorldPosition();
    const Facility& plot = *grass.facility;
    // `StartCut` has already queued this tuft, so a size above 1 means another is still being cut.
    // Only then, and on the same plot, does the character glide; otherwise it jumps.
    if (grass_cut_info.queue.size() > 1 && grass_cut_info.prev_id == plot.my_id) {
        Sequence(this).Append(Move(object(), tuft, GLIDE_TIME).Linear());
    } else {
        object().SetWorldPosition(tuft);
    }
    grass_cut_info.prev_id = plot.my_id;
    SetSortingOrder(plot.GetBaseOrder() + MOWER_ORDER);
}

void MainCharacter::NotifyGrassCut(Ref<Grass> grass) {
    // A tuft that was destroyed in mid-cut never reports.
    std::erase_if(grass_cut_info.queue, [grass](const Ref<Grass>& tuft) { return !tuft || tuft == grass; });
    // With two tufts queued, the first report leaves one and changes nothing; the second ends the
    // job.
    if (grass_cut_info.queue.empty()) FinishGrassCut();
}

void MainCharacter::FinishGrassCut() {
    if (harvest_info.empty()) ResumeWork();
}

}  // namespace bm
