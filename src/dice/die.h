#pragma once

#include <functional>
#include <optional>

#include "engine/physics/rigid_cube.h"
#include "engine/scene/component.h"

namespace bm {

/// A tumbling die that reads its own upper face whenever it lies still.
class Die final : public Component {
public:
    using Report = std::function<void(int value)>;

    static constexpr int SIDES = 6;

    /// The way that a side, 1 to 6, faces in the die's own space.
    static Vec3 HitVector(int side);

    Report pre_callback;  ///< Every reading before the final one.
    Report callback;      ///< The final value, once.

    RigidCube& body() { return *body_; }

    void Configure(const Node& node) override;
    void Update(float frame_time) override;

private:
    bool IsRolling() const;
    /// 0 if no face is clearly on top.
    int GetValue() const;
    bool IsSteady(int value, float frame_time);
    void Nudge();

    std::optional<RigidCube> body_;
    bool get_value = false;  ///< The final value has been given.
    int prev_value = 0;
    int same_count = 0;
    float steady_time = 0;
    float cocked_time = 0;
};

}  // namespace bm
