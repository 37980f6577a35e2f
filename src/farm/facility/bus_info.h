#pragma once

namespace bm {

class Facility;

/// A plot's bus. There is one at a time, and the errands that call it while it approaches share it.
class BusInfo {
public:
    explicit BusInfo(Facility& plot) : f(plot) {}

private:
    Facility& f;
};

}  // namespace bm
