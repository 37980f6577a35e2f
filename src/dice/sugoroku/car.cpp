/*
 * Shows the toy car, drives it from point to point in straight lines and runs the balloon with the
 * number. Create must come first, since the other methods work on the root it makes. A move is a
 * single sequence that ends by calling the caller's callback.
 */
#include "dice/sugoroku/car.h"

#include "core/utils.h"
#include "dice/sugoroku/links.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/draw/renderer.h"

namespace bm {
namespace {

/// The point beside the car from which a straight drive leads to `to`.
Vec2 StartCarPosition(BoardDirection dir, Vec2 car, Vec2 to) {
    // Only the coordinate across the drive changes: a car at (1, 2) going sideways to (4, 2.5)
    // starts from (1, 2.5).
    return DiceBoard::IsSideways(dir) ? Vec2{car.x, to.y} : Vec2{to.x, car.y};
}

}  // namespace

void SugorokuCar::Create(Object& parent, Vec2 point, BoardDirection dir) {
    root = Instantiate("Prefab/sugoroku_car", parent);
    root->SetPosition(point);
    SetDir(dir);
}

void SugorokuCar::SetDir(BoardDirection dir) {
    // Sideways directions share one picture, mirrored for RIGHT. The flip is written on each turn,
    // so an earlier one does not linger.
    const std::string view = DiceBoard::IsSideways(dir) ? "side" : LowerName(dir);
    Utils::Play(root->Get<Animator>(), "sugoroku_car_" + view);
    for (const std::string_view part : {"body", "tire", "shadow"})
        root->Get<SpriteRenderer>(part).flip_x = dir == BoardDirection::RIGHT;
}

void SugorokuCar::Move(BoardDirection dir, Vec2 point, Callback finish) {
    SetDir(dir);
    root->SetPosition(StartCarPosition(dir, root->position, point));
    // The time depends on the direction alone, not on the distance.
    const float seconds = DiceBoard::IsSideways(dir) ? 1.0f : 0.8f;
    // An unfinished drive would otherwise pull the car towards its old point.
    sequence.Kill();
    sequence = Sequence(root).Append(MoveLocal(root, point, seconds).Linear()).Call(finish);
}

void SugorokuCar::ShowReminder(int count) {
    // The clip's first third shrinks the old number away.
    constexpr float POP_UP = 1.0f / 3;
    Object& reminder = root->Child("reminder");
    // This has to be read before SetActive below, which would make the balloon look already shown.
    const float from = reminder.IsActiveSelf() ? 0 : POP_UP;
    reminder.SetActive(true);
    reminder.Get<Animation>().Play("sugoroku_reminder", 1.5f, from);
    reminder.Get<CustomText>("text").SetNumber(count);
}

void SugorokuCar::HideReminder() { root->Child("reminder").SetActive(false); }

}  // namespace bm
