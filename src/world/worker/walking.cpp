/*
 * Makes a worker pace the grid of its work place. NextTurn picks a cell and starts the move, and
 * OnMoveComplete calls NextTurn again, so the walk keeps itself going. When the cell reached is
 * `destination`, CollectCoinBag runs instead and the loop pauses; ReturnField starts it again from
 * the current cell.
 */
#include "core/manager.h"
#include "engine/app.h"
#include "farm/facility.h"
#include "world/figure/parts_controller.h"
#include "world/map.h"
#include "world/worker.h"

namespace bm {
namespace {

constexpr int PLOT_ORDER = 105;  ///< Above the plot's base.
constexpr int HOTEL_ORDER = 20005, SAILO_ORDER = 25000;
constexpr int TURNS_PER_GAIT = 3;
constexpr float ERRAND_STEP_TIME = 1.0f;

}  // namespace

Worker& Worker::Create(eType type, eWorkPlace place, Object& parent) {
    Worker& worker = Instantiate("Prefab/human", parent).Add<Worker>();
    worker.Open(MapGrids::NO_SQUARE, {0, 0}, eState::FIELD, Index(type), Index(place));
    return worker;
}

void Worker::Initialize(int worker_type, int work_place) {
    type = eType{worker_type};
    place = eWorkPlace{work_place};
    Dress(style.at(worker_type));
    if (place < eWorkPlace::HOTEL) {
        // A place below HOTEL doubles as the index of its plot.
        plot = map().facility_list.at(work_place);
        base_order = plot->GetBaseOrder() + PLOT_ORDER;
    } else {
        base_order = place == eWorkPlace::HOTEL ? HOTEL_ORDER : SAILO_ORDER;
    }
    my_map = MapInfo(place, Data::farm_type);
    current_index = my_map.RandomCell();
    ReturnField();
}

void Worker::ReturnField() {
    SetPos(current_index, my_map.Position(current_index));
    NextTurn();
}

/// At the hotel, each room has the cell of its own number in front of it.
void Worker::CheckCoinBag() {
    if (destination == DEST_NON && !coin_bag_list.empty()) destination = coin_bag_list.front();
}

void Worker::NextTurn() {
    // Bags are looked up before the cell is chosen, so that this very step can head for a new one.
    CheckCoinBag();
    move = eMove::ACTIVE;
    prev_index = current_index;
    current_index = destination == DEST_NON ? my_map.GetNext(prev_index)
                                            : MapGrids::StepToward(prev_index, destination, my_map.Columns());
    FaceStep(my_map.Columns());
    if (place != eWorkPlace::HOTEL) {
        ChooseGait();
        TakeUpTools();
    }
    DoMove(my_map.Position(current_index));
}

/// The cart is only ever pushed sideways.
void Worker::ChooseGait() {
    if (direction == eDIRECTION::UP || direction == eDIRECTION::DOWN) {
        motion_no = MOTION_FOLK;
        // With -1, the next sideways step counts as turn 0 and draws a new gait.
        motion_play = -1;
        return;
    }
    // This runs 0, 1, 2, 0, so a gait drawn at 0 lasts three sideways turns unless a step up or
    // down breaks it off.
    motion_play = (motion_play + 1) % TURNS_PER_GAIT;
    if (motion_play == 0) motion_no = GetRandomMotion();
}

int Worker::GetRandomMotion() { return Random::OneIn(2) ? MOTION_FOLK : MOTION_CART; }

void Worker::TakeUpTools() {
    using enum FigureItem;
    const bool resort = Data::farm_type == FarmType::RESORT;
    const FigureItem tool = resort ? MOP : FORK;
    if (motion_no == MOTION_CART) {
        SetWorkItem(NONE, resort ? KART_2 : KART);
    } else if (direction == eDIRECTION::DOWN) {
        SetWorkItem(tool, NONE);
    } else {
        SetWorkItem(NONE, tool);
    }
}

// Both slots are written together, so NONE clears whatever the last step or job left there.
void Worker::SetWorkItem(FigureItem item1, FigureItem item2) {
    controller->SetItem(FigureSlot::ITEM1, item1);
    controller->SetItem(FigureSlot::ITEM2, item2);
}

float Worker::StepTime() const { return destination == DEST_NON ? SPEED_NORMAL : ERRAND_STEP_TIME; }

void Worker::OnMoveComplete() {
    // DEST_NON must equal no cell, or a worker without an errand would collect here.
    if (current_index == destination) {
        CollectCoinBag();
    } else {
        NextTurn();
    }
}

}  // namespace bm
