#pragma once

namespace bm {

/// Watches for an interval of frame time to pass, once for each `Start`.
class IntervalMonitor {
public:
    explicit constexpr IntervalMonitor(float timeout) : TIMEOUT(timeout) {}

    void Start() {
        set = true;
        time = 0;
    }
    void Stop() { set = false; }
    /// To be asked once a frame.
    bool TimeOut(float frame_time) {
        if (!set) return false;
        time += frame_time;
        set = time <= TIMEOUT;
        return !set;
    }

private:
    float TIMEOUT;
    bool set = false;
    float time = 0;
};

}  // namespace bm
