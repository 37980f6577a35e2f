#include "core/timer.h"

#include <limits>
#include <utility>

#include "core/data/data.h"

namespace bm {
namespace {

/// Callbacks that keep making timers that are already due must not hold up the frame.
constexpr int MOST_FIRINGS_IN_A_FRAME = 1000;

}  // namespace

void Timer::Init() { self = this; }

Timer::Handle Timer::Create(Ticks start_time, int seconds, Callback call) {
    return self->time_data.emplace_back(std::make_shared<TimeData>(
        TimeData{.start_time = start_time, .sec = seconds, .call = std::move(call)}));
}

Timer::Handle Timer::Create(Ticks start_time, int seconds, Callback call, Owner owner) {
    return Create(start_time, seconds, Owned(owner, std::move(call)));
}

void Timer::Remove(const Handle& timer) {
    if (self) std::erase(self->time_data, timer);
}

int Timer::Count() { return self ? static_cast<int>(self->time_data.size()) : 0; }

void Timer::Update(float) {
    const auto is_due = [](const Handle& timer) {
        return Clock::Now() >= timer->start_time + SecondsToTicks(timer->sec);
    };
    // A callback may add and remove timers, so each search starts afresh.
    for (int fired = 0; fired < MOST_FIRINGS_IN_A_FRAME; ++fired) {
        const auto next = std::ranges::find_if(time_data, is_due);
        if (next == time_data.end()) return;
        const Handle timer = *next;
        time_data.erase(next);
        timer->fix = true;
        Guarded(std::exchange(timer->call, nullptr));
    }
}

void DateManager::Update(float) {
    int& frames = Data::Current().game_time;
    if (frames < std::numeric_limits<int>::max()) ++frames;
}

}  // namespace bm
