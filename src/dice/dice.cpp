/*
 * Holds one camera and one die for the whole program. Throw creates the camera if needed, removes
 * the last die, hangs a new one under the camera and sets it tumbling; the die then reports
 * through the two callbacks.
 */
#include "dice/dice.h"

#include "engine/app.h"
#include "engine/scene/object.h"

namespace bm::Dice {
namespace {

// With y pointing up, this drives the die down at the floor, with a slight drift along z.
constexpr Vec3 PUSH{0, -1500, 50};
constexpr Vec3 SPIN{5000, 5000, 5000};

Ref<Object> camera;
Ref<Die> roll_dice;

glm::quat RandomRotation() {
    const auto angle = [] { return glm::radians(Random::Range(0.0f, 360.0f)); };
    return glm::quat(Vec3{angle(), angle(), angle()});
}

void CreateDiceCamera() {
    if (!camera) camera = Instantiate("Prefab/DiceCamera");
}

void Roll(RigidCube& body, Vec3 from) {
    body.Place({from, RandomRotation()});
    body.AddTorque(SPIN);
    body.AddImpulse(PUSH);
}

}  // namespace

Die& Throw(Die::Report pre_callback, Die::Report callback) {
    CreateDiceCamera();
    Clear();
    Die& die = Instantiate("Prefab/dice", *camera).Get<Die>();
    // The callbacks are in place before the die is set moving, so no reading can find them empty.
    die.pre_callback = std::move(pre_callback);
    die.callback = std::move(callback);
    Roll(die.body(), camera->Child("throw_point").position);
    roll_dice = die;
    return die;
}

void Clear() { bm::Destroy(roll_dice); }

void Destroy() { bm::Destroy(camera); }

}  // namespace bm::Dice
