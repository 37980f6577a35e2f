#pragma once

#include <deque>

namespace bm::platform {

struct Controls {
    bool pointer_down = false;
    float x = 0, y = 0;  ///< As fractions of the window, from its top left.
    bool back_released = false;
};

/// Turns input events into one state a frame. Every press and release gets a frame of its own, at the place
/// where it happened, however quickly they follow each other.
class ControlQueue {
public:
    void MovePointer(float x, float y);
    void SetPointerDown(bool down);
    void ReleaseBack();

    Controls NextFrame();

private:
    Controls latest_;
    std::deque<Controls> changes_;
};

}  // namespace bm::platform
