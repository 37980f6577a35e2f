/*
 * Moves only overwrite the latest state, while presses and releases also queue a copy of it, which
 * NextFrame hands out first.
 */
#include "platform/desktop/controls.h"

#include <utility>

namespace bm::platform {

void ControlQueue::MovePointer(float x, float y) {
    latest_.x = x;
    latest_.y = y;
}

void ControlQueue::SetPointerDown(bool down) {
    if (std::exchange(latest_.pointer_down, down) != down) changes_.push_back(latest_);
}

// Only the queued copy is marked, so the release lasts a single frame.
void ControlQueue::ReleaseBack() { changes_.emplace_back(latest_).back_released = true; }

Controls ControlQueue::NextFrame() {
    if (changes_.empty()) return latest_;
    const Controls oldest = changes_.front();
    changes_.pop_front();
    return oldest;
}

}  // namespace bm::platform
