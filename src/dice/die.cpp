#include "dice/die.h"

#include <array>
#include <utility>

#include "core/manager.h"
#include "engine/assets/node.h"
#include "presentation/sound.h"

namespace bm {
namespace {

constexpr Vec3 UP{0, 1, 0};
/// Of the squared speed, and of the squared rate of turn.
constexpr float STILL_BELOW = 0.1f;
/// How far the top point may lie from a face's direction, along each axis.
constexpr float VALID_MARGIN = 0.45f;
constexpr int STEADY_READINGS = 5;
/// Seconds of steady readings before the final value.
constexpr float NOTIFY_VALUE = 1;
constexpr float NUDGE_AFTER = 0.3f;

}  // namespace

Vec3 Die::HitVector(int side) {
    static constexpr std::array<Vec3, SIDES> FACING{
        {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};
    return FACING.at(side - 1);
}

void Die::Configure(const Node& node) {
    body_.emplace(RigidCube::Setup{.edge = node.Float("edge"),
                                   .mass = node.Float("mass"),
                                   .gravity = node.Float("gravity"),
                                   .bounce = node.Float("bounce"),
                                   .friction = node.Float("friction"),
                                   .tray = node.ParsePair(node.String("tray"))});
}

void Die::Update(float frame_time) {
    if (body_->Advance(frame_time)) Manager::sound->PlaySe(Sound::eSe::DICE);
    if (get_value || IsRolling()) return;

    const int value = GetValue();
    if (value == 0) {
        cocked_time += frame_time;
        if (cocked_time >= NUDGE_AFTER) Nudge();
        return;
    }
    get_value = IsSteady(value, frame_time);
    (get_value ? callback : pre_callback)(value);
}

bool Die::IsRolling() const {
    const auto moves = [](Vec3 rate) { return glm::dot(rate, rate) >= STILL_BELOW; };
    return moves(body_->velocity()) || moves(body_->angular_velocity());
}

int Die::GetValue() const {
    const Vec3 centre = body_->pose().position;
    const std::optional<Vec3> top = body_->Raycast(centre + 2 * body_->setup().edge * UP, centre);
    if (!top) return 0;
    // The margin is narrow enough that at most one side can match.
    for (int side = 1; side <= SIDES; ++side) {
        const Vec3 error = glm::abs(glm::normalize(*top) - HitVector(side));
        if (glm::all(glm::lessThan(error, Vec3(VALID_MARGIN)))) return side;
    }
    return 0;
}

/// A change of face restarts the count of readings, but not the time.
bool Die::IsSteady(int value, float frame_time) {
    const bool changed = std::exchange(prev_value, value) != value && same_count > 0;
    same_count = changed ? 0 : same_count + 1;
    if (same_count < STEADY_READINGS) return false;
    steady_time += frame_time;
    return steady_time >= NOTIFY_VALUE;
}

/// A hop towards the middle of the tray, away from whatever wall it leans on.
void Die::Nudge() {
    constexpr float HOP_SPEED = 4;
    const Vec3 position = body_->pose().position;
    body_->AddImpulse(body_->setup().mass * Vec3{-position.x, HOP_SPEED, -position.z});
    cocked_time = 0;
}

}  // namespace bm
