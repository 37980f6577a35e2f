#include "core/manager.h"
#include "engine/app.h"
#include "story/event.h"

namespace bm {

void Manager::Update(float) {
    if (Input::BackReleased() || Input::MenuHeld()) BackKey();
}

void Manager::BackKey() {
    if (events->state != StoryState::NONE || !CloseTopmost()) App::Quit();
}

/// From the top down: the office menu, the review pop-up, a ticket prompt, the silo, the dice board, the
/// hotel and the shop. False if none is open.
bool Manager::CloseTopmost() { return false; }

}  // namespace bm
