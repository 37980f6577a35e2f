#pragma once

#include <memory>

#include "engine/callback.h"

namespace bm {

/// Something that the player has earned and that is paid only when a show is over. Its source is already
/// cleared from the save, so it must not be lost if the game ends first.
///
///     Debt bill(this, [=] { Effect::PayCoins(price, 3, door); });
///     Sequence(this).Append(walk_to_door).Call([bill] { bill.Settle(); });
///
/// This is a handle: copy it freely. A debt whose owner is destroyed is written off.
class Debt {
public:
    Debt() = default;
    Debt(Owner owner, Callback pay);

    /// Pays, unless that has been done.
    void Settle() const;
    bool IsOwed() const;

    /// Pays everything, oldest first, and whatever paying runs up in turn, such as a coin effect.
    /// For just before the game is saved and left, while the farm that earned it is still the current one.
    static void SettleAll();

private:
    struct Entry;
    class Ledger;

    std::weak_ptr<Entry> entry_;
};

}  // namespace bm
