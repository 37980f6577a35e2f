#pragma once

#include "core/kinds/story_state.h"
#include "engine/scene/component.h"

namespace bm {

/// The story's director. Much of the farm pauses or changes while a scene or a tutorial step runs.
class Event final : public Component {
public:
    using eState = StoryState;

    /// NONE in normal play. Only the director writes it, and it is never saved.
    eState state = eState::NONE;

    void Ending();
    /// Ends in the first switch to the resort.
    void OpenResort();
};

}  // namespace bm
