/*
 * Shares one bus among a plot's errands by counting them. Each errand that gets the bus raises the
 * count and has to call `Leave` once; the last one sends the bus off. Errands that can no longer
 * join wait in `pending` and are tried again after it has left.
 */
#include "farm/facility/bus_info.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/data/data.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "farm/facility.h"
#include "presentation/common/bus.h"

namespace bm {
namespace {

constexpr float BUS_POS_MARGIN_Y = 0.4f;
constexpr float HALF_A_BUS = 0.35f;

struct Timing {
    float drive;
    float wait;
};

/// The centre plot has no lane from the screen's edge, so its bus only pulls up a short way.
Timing TimingOf(BusInfo::eErrand errand, const Facility& plot) {
    // In the order of `eErrand`: a race at the centre drives for 0.3 and waits for 1.2.
    constexpr std::array<Timing, 3> in_column{{{2, 1}, {1, 0.5f}, {1, 0.5f}}};
    constexpr std::array<Timing, 3> in_center{{{0.3f, 2}, {0.1f, 0.5f}, {0.3f, 1.2f}}};
    return (plot.IsCenter() ? in_center : in_column).at(Index(errand));
}

}  // namespace

BusInfo::Route BusInfo::CreateBusMovePos() const {
    const auto on_lane = [this](float outward) {
        // Positive values lead away from the farm's middle: for a right-hand plot at x = 0.5, 0.2
        // outward is x = 0.7.
        return Vec2(f.object().position) - Vec2(f.Inward() * outward, BUS_POS_MARGIN_Y);
    };
    if (f.IsCenter()) return {on_lane(0.1f), on_lane(0)};
    // A wide screen shows more of the lane, and the bus must not appear in plain view.
    const float out_of_sight = MainCamera().View().max.x + HALF_A_BUS - std::abs(f.object().position.x);
    // With the view's edge at 1.2 and the plot at x = 0.3, the bus starts 1.2 + 0.35 - 0.3 = 1.25
    // outward; an edge at 0.8 gives 0.85, which is raised to 1.
    return {on_lane(std::max(1.0f, out_of_sight)), on_lane(Data::farm_type == FarmType::RESORT ? 0 : 0.2f)};
}

void BusInfo::Come(eErrand errand, Callback arrival_call, Callback leave_call) {
    if (!bus) {
        const Timing timing = TimingOf(errand, f);
        const auto [start, end] = CreateBusMovePos();
        bus = Common::ComeBus(start, end, f.IsRightColumn(), timing.drive, timing.wait,
                              f.GetBaseOrder() + Facility::BUS_BASE_ORDER, arrival_call, leave_call);
    } else if (!Common::RegistCallbackBus(*bus, arrival_call, leave_call)) {
        // Not counted yet; the repeated call does that once it gets a bus.
        pending.push_back([=, this] { Come(errand, arrival_call, leave_call); });
        return;
    }
    ++call_num;
}

void BusInfo::Leave(eErrand errand) {
    if (--call_num > 0) return;
    Common::LeaveBus(*bus, CreateBusMovePos().start, f.IsRightColumn(), TimingOf(errand, f).drive,
                     Owned(f, [this] { Next(); }));
}

void BusInfo::Next() {
    // The queue is emptied before the loop, because a request may put itself back through `Come`,
    // which would change the vector being walked.
    for (const Callback& request : std::exchange(pending, {})) request();
}

}  // namespace bm
