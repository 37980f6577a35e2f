/*
 * Draws one worker's menu row from the saved worker data and moves that worker's working icon.
 * Level and place are read from Data::Current() at each use and never cached, so a changed record
 * shows only once Refresh or one of the icon moves runs. ShowSelection creates the working icon,
 * and Refresh chooses the row's picture by whether that icon exists.
 */
#include "world/worker_manager/row.h"

#include <fmt/format.h>

#include "core/convert.h"
#include "core/data/data.h"
#include "core/utils.h"
#include "engine/anim/sequence.h"
#include "engine/draw/renderer.h"
#include "presentation/sprite_manager.h"
#include "world/figure/parts_controller.h"
#include "world/figure/styles.h"

namespace bm {
namespace {

// clang-format off
/// Where a working icon stands in the menu: on the middle of a plot, and beside the hotel and the silo.
constexpr KindArray<WorkPlace, Vec2> SetIcon{{
    Vec2{-0.26f, 0.154f},  Vec2{0.26f, 0.154f},
    Vec2{-0.26f, -0.116f}, Vec2{0.26f, -0.116f},
    Vec2{-0.26f, -0.387f}, Vec2{0.26f, -0.387f},
    Vec2{-0.26f, -0.651f}, Vec2{0.26f, -0.651f},
    Vec2{-0.26f, -0.922f}, Vec2{0.26f, -0.922f}, Vec2{0, -0.922f},
    Vec2{-0.17f, 0.397f},  Vec2{-0.17f, -1.227f}}};
// clang-format on

constexpr int ICON_ORDER = 10200, LIFTED_ICON_ORDER = 25000;
constexpr float HOP_HEIGHT = 0.1f, ICON_MOVE_TIME = 1.0f;

}  // namespace

// The menu's children are numbered from 1, so slot 0 takes the child worker1.
WorkerRow::WorkerRow(Object& menu, int slot)
    : slot(slot), row(menu.Child(fmt::format("worker{}", slot + 1))) {
    PartsController& figure = row->Get<PartsController>("human");
    figure.Init(WORKER_STYLES.at(Index(Convert::ToWorkerType(slot))));
    figure.Play(FigureMotion::_STAY_1_DOWN, 0);
    row->SetActive(true);
    Refresh();
}

int WorkerRow::Level() const { return Data::Current().worker_data.worker_level[slot]; }

WorkPlace WorkerRow::Place() const { return Data::Current().worker_data.worker_place[slot]; }

void WorkerRow::Refresh() {
    const bool hired = Level() > 0;
    row->Get<SpriteRenderer>("icon").sprite =
        working_icon ? SpriteManager::GetGreenIcon()
                     : SpriteManager::GetWorkerIcon(Convert::ToWorkerType(slot), slot);
    row->Get<SpriteRenderer>("lock").enabled = !hired;
    SetWorkerStar();
    SetFork(hired);
}

void WorkerRow::SetWorkerStar() {
    for (int star = 1; star <= WorkerData::WORKER_LEVEL_MAX; ++star) {
        row->Get<SpriteRenderer>(fmt::format("star{}", star)).sprite =
            SpriteManager::GetWorkerStar(star <= Level());
    }
}

void WorkerRow::SetFork(bool held) {
    row->Get<PartsController>("human").SetItem(FigureSlot::ITEM1, held ? FigureItem::FORK : FigureItem::NONE);
}

void WorkerRow::ShowSelection(bool selected) {
    row->Get<SpriteRenderer>("area").enabled = !selected;
    // Unhired workers get no icon, and a repeated call changes only the veil instead of making a
    // second icon.
    if (Level() == 0 || working_icon) return;
    working_icon = Instantiate("Prefab/worker_icon", *row->parent());
    working_icon->SetPosition(IconPosition());
    SpriteRenderer& picture = working_icon->Get<SpriteRenderer>();
    picture.sprite = SpriteManager::GetWorkingIcon(Convert::ToWorkerType(slot));
    picture.order = ICON_ORDER;
    // Must follow the creation above, since Refresh shows the green icon only once working_icon is
    // set.
    Refresh();
}

void WorkerRow::SetLifted(bool lifted) {
    Utils::SetOrderInLayer(*row, lifted ? Data::LAYER_UP : -Data::LAYER_UP);
    if (!working_icon) return;
    // The icon is made under the row's parent, not the row, so its order is set here. At a work
    // place it keeps ICON_ORDER even while the row is lifted.
    const bool on_row = Place() == WorkPlace::NONE;
    working_icon->Get<SpriteRenderer>().order = lifted && on_row ? LIFTED_ICON_ORDER : ICON_ORDER;
}

Vec2 WorkerRow::IconPosition() const {
    if (Place() != WorkPlace::NONE) return SetIcon[Place()];
    // The child's position is local to the row, while the result has to be in the parent's space,
    // like SetIcon.
    return row->LocalTransform().Apply(Vec2(row->Child("icon").position));
}

// The target comes from the saved record, so store a new place before calling.
void WorkerRow::HopIcon(int jumps, float duration) {
    KillTweens(working_icon);
    Sequence(working_icon)
        .Append(JumpLocal(working_icon, IconPosition(), HOP_HEIGHT, jumps, duration).Linear());
}

void WorkerRow::DoWorkerIconMove() {
    KillTweens(working_icon);
    Sequence(working_icon).Append(MoveLocal(working_icon, IconPosition(), ICON_MOVE_TIME));
}

}  // namespace bm
