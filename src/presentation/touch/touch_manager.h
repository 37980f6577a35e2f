#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bm {

class TouchEvent;

/// Sends the pointer's presses, slides and releases to the receiver under it.
class TouchManager final : public Component {
public:
    // The whitelist, with which the story restricts touches. A refused receiver still blocks what is behind
    // it.
    void SetSpecificEnabled(bool enabled) { specific.enabled = enabled; }
    void AddSpecific(Ref<TouchEvent> touch);
    void DelSpecific(Ref<TouchEvent> touch);
    void ClearSpecific() { specific.hash.clear(); }

    /// The receiver that a touch at this world point would reach now, if any.
    Ref<TouchEvent> ReceiverAt(Vec2 point) const;

    void Update(float frame_time) override;

private:
    struct Specific {
        bool enabled = false;
        std::vector<Ref<TouchEvent>> hash;
    };

    Ref<TouchEvent> DoTouch() const;

    Specific specific;
    Ref<Object> objDown;
};

}  // namespace bm
