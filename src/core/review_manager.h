#pragma once

#include "core/kinds/kind.h"
#include "engine/scene/component.h"

namespace bm {

/// The review pop-up's question, and its answers to a yes and to a no.
BM_KIND(ReviewMessage, START, GOOD, BAD)

/// The pop-up that invites the player to review the game.
class ReviewManager final : public Component {
public:
    using eType = ReviewMessage;

    inline static Ref<Object> review_popup;  ///< Empty while none is open.

    void Init();
    static void DeleteReviewPopUp();

private:
    void TouchOk();
    void TouchCancel();
    void ChangeMessage(eType type);

    eType review_state = eType::START;
};

namespace Review {
/// Opens the game's page in the store.
void RequestReview();
}  // namespace Review

}  // namespace bm
