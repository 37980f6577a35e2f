/*
 * Runs the visit of a vehicle as two timed sequences. ComeBus creates it, drives it in, opens it
 * and raises its arrival signal; LeaveBus closes it, drives it out, raises its leave signal and
 * destroys it. Both take the prefab's states and habits from the row of VEHICLES for the current
 * farm type. Between the two, the state field decides whether RegistCallbackBus still accepts
 * callbacks.
 */
#include "presentation/common/bus.h"

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animator.h"
#include "engine/anim/sequence.h"
#include "engine/audio_source.h"
#include "presentation/sound.h"

namespace bm::Common {
namespace {

constexpr std::string_view BUS_IDLE = "bus_idle";
constexpr std::string_view BUS_OPEN = "bus_open";
constexpr std::string_view BUS_CLOSE = "bus_close";
constexpr std::string_view HELI_IDLE = "helicopter_idle";
constexpr std::string_view HELI_TANK = "helicopter_tank";
constexpr std::string_view HELI_IDLE2 = "helicopter_idle2";

struct Vehicle {
    std::string_view prefab;
    std::string_view coming, opening, closing;  ///< States of its animator.
    Sound::eSe opening_sound;
    bool flies;  ///< It hovers in place of braking, and turns round in place of backing out.
};

// Rows are matched to farm types by position, so they must keep the order of FarmType.
constexpr KindArray<FarmType, Vehicle> VEHICLES{{{
    {"Prefab/bus", BUS_IDLE, BUS_OPEN, BUS_CLOSE, Sound::eSe::BUS_DOOR, false},
    {"Prefab/helicopter", HELI_IDLE, HELI_TANK, HELI_IDLE2, Sound::eSe::TANK, true},
}}};

constexpr float OPEN_DELAY = 0.2f;
constexpr float START_DELAY = 0.5f;

AudioSource& Audio(const Bus& bus) { return bus.object().Get<AudioSource>(); }

void Perform(const Bus& bus, std::string_view state, Sound::eSe sound) {
    Audio(bus).PlayOneShot(LowerName(sound));
    Utils::Play(bus.object().Get<Animator>(), state);
}

// Overwrites the whole scale, so a size set on the prefab's root does not survive.
void Face(const Bus& bus, bool flipX) { bus.object().scale = {flipX ? -1 : 1, 1}; }

}  // namespace

Bus& ComeBus(Vec2 start_pos, Vec2 end_pos, bool flipX, float dulation, float interval, int order_in_layer,
             Callback arrival_call, Callback leave_call) {
    const Vehicle& vehicle = VEHICLES[Data::farm_type];
    Object& object = Instantiate(vehicle.prefab, Manager::instance->object());
    Bus& bus = object.Add<Bus>();
    Utils::Play(object.Get<Animator>(), vehicle.coming);
    Utils::SetOrderInLayer(object, order_in_layer);
    Face(bus, flipX);
    object.SetPosition(start_pos);
    // A new bus is still in COME, so this is accepted and the result can be ignored.
    RegistCallbackBus(bus, std::move(arrival_call), std::move(leave_call));

    Audio(bus).Play();
    // With a dulation of 2 and an interval of 1, the opening starts at 2.2 seconds and arrival is
    // raised at 3.2.
    Sequence(bus)
        .Append(MoveLocalX(object, end_pos.x, dulation))
        .Call([&bus, &vehicle] {
            // A vehicle that flies keeps the sound started above; the others fall silent and
            // brake.
            if (vehicle.flies) return;
            Audio(bus).Stop();
            Audio(bus).PlayOneShot(LowerName(Sound::eSe::BUS_BRAKE));
        })
        .Interval(OPEN_DELAY)
        .Call([&bus, &vehicle] { Perform(bus, vehicle.opening, vehicle.opening_sound); })
        .Interval(interval)
        .Call([&bus] {
            // The state changes before the signal is raised, so an arrival callback that tries to
            // register another is refused.
            bus.state = Bus::eState::STOP;
            bus.arrival.Raise();
        });
    return bus;
}

bool RegistCallbackBus(Bus& bus, Callback arrival_call, Callback leave_call) {
    if (bus.state != Bus::eState::COME) return false;
    if (arrival_call) bus.arrival.Add(bus, std::move(arrival_call));
    if (leave_call) bus.leave.Add(bus, std::move(leave_call));
    return true;
}

void LeaveBus(Bus& bus, Vec2 end_pos, bool flipX, float dulation, Callback leave_call) {
    const Vehicle& vehicle = VEHICLES[Data::farm_type];
    // The door sound serves both vehicles here; the table holds a sound for opening only.
    Perform(bus, vehicle.closing, Sound::eSe::BUS_DOOR);
    // A bus takes flipX as given and a helicopter its opposite: for false, the bus gets a scale of
    // 1 and the helicopter -1.
    Face(bus, flipX != vehicle.flies);
    Sequence(bus)
        .Interval(START_DELAY)
        .Call([&bus] { Audio(bus).Play(); })
        .Append(MoveLocalX(bus.object(), end_pos.x, dulation))
        .Call([&bus, leave_call] {
            // Listeners on the signal run while the vehicle still exists; the callback given to
            // LeaveBus runs after Destroy.
            bus.leave.Raise();
            Destroy(bus.object());
            leave_call();
        });
}

}  // namespace bm::Common
