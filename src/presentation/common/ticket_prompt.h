#pragma once

#include "core/kinds/game.h"
#include "engine/callback.h"
#include "engine/scene/component.h"

namespace bm::Common {

/// Shows how many speed boosts or promo tickets the player has, and lets them use one.
class TicketPrompt final : public Component {
public:
    using eType = TicketType;

    /// The open one, if any.
    inline static Ref<TicketPrompt> instance;

    /// While one is open, that one is returned and nothing changes.
    static TicketPrompt& Open(eType type, Callback use);
    /// Closes the open prompt.
    static void OnRemove();

private:
    enum class eButton { NO_STOCK, OK, IN_USE };

    void Fill();
    int Stock() const;
    eButton ButtonState() const;
    void SetOkButton();
    void DecItems();

    eType type = eType::Silo;
    Callback use;
};

/// `use` runs once the item has been spent and saved: it starts the silo's speed-up, or the shop's rush.
inline TicketPrompt& CreateTicketPromptSilo(Callback use) {
    return TicketPrompt::Open(TicketType::Silo, use);
}
inline TicketPrompt& CreateTicketPromptSale(Callback use) {
    return TicketPrompt::Open(TicketType::Sale, use);
}

}  // namespace bm::Common
