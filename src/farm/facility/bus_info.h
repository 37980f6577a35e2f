#pragma once

#include <vector>

#include "engine/callback.h"
#include "engine/math.h"

namespace bm {

class Facility;
namespace Common {
struct Bus;
}

/// A plot's bus. There is one at a time: errands that call it while it approaches share it, and later ones
/// wait for the next.
class BusInfo {
public:
    enum class eErrand { DELIVERY, PICK_UP, RACE };
    /// Where the bus comes from and where it stops, in the root's space.
    struct Route {
        Vec2 start, end;
    };

    explicit BusInfo(Facility& plot) : f(plot) {}

    /// `arrival_call` runs when the doors are open, `leave_call` when the bus has driven off.
    void Come(eErrand errand, Callback arrival_call, Callback leave_call = {});
    /// An errand is done with the bus, which leaves with the last of them.
    void Leave(eErrand errand);
    Route CreateBusMovePos() const;

private:
    void Next();

    Facility& f;
    Ref<Common::Bus> bus;
    int call_num = 0;
    std::vector<Callback> pending;
};

}  // namespace bm
