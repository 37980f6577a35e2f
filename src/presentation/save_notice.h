#pragma once

#include "engine/scene/component.h"

namespace bm {

/// Tells the player, in a note over the counters, when the farm cannot be saved, again every so often while
/// it still cannot, and once when it can again. The store is asked once a frame. The note goes by itself,
/// catches no touch, and only the first of a run of failures makes a sound.
class SaveNotice final : public Component {
public:
    /// Between the notes of a save that goes on failing, in seconds of play.
    static constexpr float REMIND_SECONDS = 60;

    void Update(float frame_time) override;

private:
    void Show(bool failing);

    bool failing_ = false;
    float since_shown_ = 0;
};

}  // namespace bm
