/*
 * Gives a seated bird its setup, drawing order and calls. Initialize shares Become with the other
 * wild animals but takes no turn, so the bird stays on its seat. Its plot, f_id, must be set
 * beforehand, because the drawing order is read from that plot.
 */
#include "farm/wild/fowl.h"

#include <fmt/format.h>

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/sequence.h"
#include "engine/app.h"
#include "farm/facility.h"
#include "presentation/sound.h"
#include "world/map.h"

namespace bm {
namespace {

constexpr float CRY_PAUSE_MIN = 3;
constexpr float CRY_PAUSE_MAX = 35;

/// For the log: the seconds it has to go, or whether it has fired.
std::string Describe(const Timer::Handle& timer) {
    if (!timer) return "none";
    if (timer->fix) return "fired";
    // Clamped at 0 for a timer that is due but has not fired, and cut to whole seconds: 30 seconds
    // started 12.5 ago gives 17s.
    const Ticks left = timer->start_time + SecondsToTicks(timer->sec) - Clock::Now();
    return fmt::format("{}s", std::max<Ticks>(0, left) / TICKS_PER_SECOND);
}

}  // namespace

void Fowl::Initialize(int kind, int id) {
    Become(kind, id);
    PlayTurnAnimation();
    SetSortingOrder();
    CreateSequence();
}

void Fowl::ReturnBase() {
    // Logged first, since the base method removes the heart timer. Releasing the seat destroys the
    // figure, so it has to stay the last step.
    Utils::Log(fmt::format("ReturnBase : heart_timer={} type={} my_id={}", Describe(heart_timer), Name(type),
                           my_id));
    WildAnimal::ReturnBase();
    map().facility_list.at(f_id)->ReleaseWildAnimal(f_space);
}

void Fowl::SetSortingOrder() {
    const int order = map().facility_list.at(f_id)->GetBaseOrder() + SORTING_ORDER_CHARACTER;
    if (category == eCATEGORY::FOWL) {
        renderers.SetSortingOrderAll(order);  // Its shadow lies on the water.
    } else {
        renderers.SetSortingOrder(order);
    }
}

void Fowl::CreateSequence() {
    // Each call books the next with a fresh pause of 3 to 35 seconds, so neighbouring birds do not
    // fall into step. Kinds without a sound keep the cycle going silently.
    After(this, Random::Range(CRY_PAUSE_MIN, CRY_PAUSE_MAX), [this] {
        Crying();
        CreateSequence();
    });
}

void Fowl::Crying() const {
    if (type == eType::CHICK_1) Manager::sound->PlaySe(Sound::eSe::CHICK);
    if (type == eType::DUCK_1 || type == eType::SWAN_1) Manager::sound->PlaySe(Sound::eSe::DUCK);
}

}  // namespace bm
