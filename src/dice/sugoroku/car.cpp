#include "dice/sugoroku/car.h"

#include "core/utils.h"
#include "dice/sugoroku/links.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/draw/renderer.h"

namespace bm {

void SugorokuCar::Create(Object& parent, Vec2 point, BoardDirection dir) {
    root = Instantiate("Prefab/sugoroku_car", parent);
    root->SetPosition(point);
    SetDir(dir);
}

void SugorokuCar::SetDir(BoardDirection dir) {
    const std::string view = DiceBoard::IsSideways(dir) ? "side" : LowerName(dir);
    Utils::Play(root->Get<Animator>(), "sugoroku_car_" + view);
    for (const std::string_view part : {"body", "tire", "shadow"})
        root->Get<SpriteRenderer>(part).flip_x = dir == BoardDirection::RIGHT;
}

void SugorokuCar::Move(BoardDirection dir, Vec2 point, Callback finish) {
    const bool sideways = DiceBoard::IsSideways(dir);
    SetDir(dir);
    root->SetPosition(sideways ? Vec2{root->position.x, point.y} : Vec2{point.x, root->position.y});
    sequence.Kill();
    sequence = Sequence(root).Append(MoveLocal(root, point, sideways ? 1.0f : 0.8f).Linear()).Call(finish);
}

void SugorokuCar::ShowReminder(int count) {
    // The clip's first third shrinks the old number away.
    constexpr float POP_UP = 1.0f / 3;
    Object& reminder = root->Child("reminder");
    const float from = reminder.IsActiveSelf() ? 0 : POP_UP;
    reminder.SetActive(true);
    reminder.Get<Animation>().Play("sugoroku_reminder", 1.5f, from);
    reminder.Get<CustomText>("text").SetNumber(count);
}

void SugorokuCar::HideReminder() { root->Child("reminder").SetActive(false); }

}  // namespace bm
