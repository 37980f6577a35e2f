#pragma once

#include "engine/callback.h"
#include "engine/math.h"
#include "engine/scene/component.h"

// The vehicle that brings and fetches animals: a bus, or on the resort a helicopter.
namespace bm::Common {

/// Sits on the vehicle, so a `Ref<Bus>` reads as empty once it has driven off.
struct Bus final : Component {
    enum class eState { COME, STOP };

    eState state = eState::COME;
    Signal arrival;
    Signal leave;
};

/// Drives from `start_pos` to `end_pos.x` in `dulation` seconds, opens, and has arrived `interval` seconds
/// later. `leave_call` runs when it has been sent off and has reached its end. Either callback may be empty.
Bus& ComeBus(Vec2 start_pos, Vec2 end_pos, bool flipX, float dulation, float interval, int order_in_layer,
             Callback arrival_call, Callback leave_call);
/// Joins a vehicle that is still coming. False, and nothing is added, once it has arrived.
bool RegistCallbackBus(Bus& bus, Callback arrival_call, Callback leave_call);
/// Closes and drives to `end_pos.x`. `leave_call` runs after the vehicle is destroyed, so it may call
/// another.
void LeaveBus(Bus& bus, Vec2 end_pos, bool flipX, float dulation, Callback leave_call);

}  // namespace bm::Common
