#include "business/hotel_manager.h"
#include "business/store_manager.h"
#include "core/manager.h"
#include "core/review_manager.h"
#include "dice/sugoroku_manager.h"
#include "engine/app.h"
#include "farm/sailo.h"
#include "presentation/common/ticket_prompt.h"
#include "story/event.h"
#include "story/menu.h"
#include "story/office_manager.h"

namespace bm {

void Manager::Update(float) {
    if (Input::BackReleased() || Input::MenuHeld()) BackKey();
}

void Manager::BackKey() {
    if (events->state != StoryState::NONE || !CloseTopmost()) App::Quit();
}

/// From the top down: the office menu, the review pop-up, a ticket prompt, the silo, the dice board, the
/// hotel and the shop. False if none is open. An offer of a video is not on the list: it goes with the screen
/// under it, or stays until it is answered.
bool Manager::CloseTopmost() {
    if (office->menu) {
        office->menu->BackKey();
        return true;
    }
    if (ReviewManager::review_popup) {
        ReviewManager::DeleteReviewPopUp();
        return true;
    }
    if (Common::TicketPrompt::instance) {
        Common::TicketPrompt::OnRemove();
        return true;
    }
    if (silo->open) {
        silo->Close();
        return true;
    }
    if (sugoroku->IsOpen()) {
        sugoroku->Close();
        return true;
    }
    if (hotel->hotel_inner) {
        hotel->Close();
        return true;
    }
    if (store->store_inner) {
        store->Close();
        return true;
    }
    return false;
}

}  // namespace bm
