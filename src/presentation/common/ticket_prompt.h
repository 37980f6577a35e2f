#pragma once

#include "core/kinds/game.h"
#include "engine/callback.h"
#include "engine/scene/component.h"

namespace bm {
class Sailo;
class StoreManager;
}  // namespace bm

namespace bm::Common {

/// Shows how many speed boosts or promo tickets the player has, and lets them use one.
class TicketPrompt final : public Component {
public:
    using eType = TicketType;

    /// The open one, if any.
    inline static Ref<TicketPrompt> instance;

    /// `use` runs once the item has been spent and saved. While a prompt is open, that one is returned and
    /// nothing changes.
    static TicketPrompt& Open(eType type, Callback use);
    /// Closes the open prompt.
    static void OnRemove();

private:
    enum class eButton { NO_STOCK, OK, IN_USE };

    void Fill();
    eButton ButtonState() const;
    void SetOkButton();
    void ButtonSetting(bool on);
    void ButtonTextSetting(eButton state);
    void DecItems();

    eType type = eType::Silo;
    Callback use;
};

/// Its item starts the silo's speed-up.
TicketPrompt& CreateTicketPromptSilo(Sailo& silo);
/// Its item starts a rush of shoppers.
TicketPrompt& CreateTicketPromptSale(StoreManager& sm);

}  // namespace bm::Common
