#pragma once

#include <memory>
#include <vector>

#include "core/ticks.h"
#include "engine/callback.h"
#include "engine/scene/component.h"

namespace bm {

/// Calls something once, when so many seconds of the wall clock have passed since a stamp. A timer made again
/// from a saved stamp therefore fires at once if its time came while the game was closed.
class Timer final : public Component {
public:
    struct TimeData {
        Ticks start_time = 0;
        int sec = 0;
        bool fix = false;  ///< It has fired.
        Callback call;
    };
    /// Stays set after the timer has fired, until its holder clears it.
    using Handle = std::shared_ptr<TimeData>;

    void Init();

    /// Fires in the order of creation. One that a callback makes, and that is due, fires in the same frame.
    static Handle Create(Ticks start_time, int seconds, Callback call);
    /// The same, but nothing is called if `owner` has gone by then.
    static Handle Create(Ticks start_time, int seconds, Callback call, Owner owner);
    /// Harmless for an empty handle, and for a timer that has fired.
    static void Remove(const Handle& timer);
    /// How many are pending; 0 outside the game scene.
    static int Count();

    void Update(float frame_time) override;

private:
    inline static Ref<Timer> self;
    std::vector<Handle> time_data;
};

/// Counts frames into `Data::game_time`.
class DateManager final : public Component {
public:
    void Update(float frame_time) override;
};

}  // namespace bm
