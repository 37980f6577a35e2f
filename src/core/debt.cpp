/*
 * Holds unpaid debts in a scene component, while each Debt handle only points weakly at its entry.
 * Creating a debt first sweeps out the paid and ownerless ones, and an entry pays at most once,
 * whether through its handle or through SettleAll.
 */
#include "core/debt.h"

#include <vector>

#include "engine/scene/object.h"

namespace bm {

struct Debt::Entry {
    Owner owner;
    Callback pay;

    bool IsOwed() const { return owner && pay; }
    void Settle() {
        // The callback is taken out before it runs, so settling the same debt again from inside it
        // pays nothing.
        if (IsOwed()) std::exchange(pay, nullptr)();
    }
};

/// Lives in the scene, so that no debt outlasts the game that ran it up.
class Debt::Ledger final : public Component {
public:
    static Ledger& Current() {
        static Ref<Ledger> current;
        if (!current) current = SceneRoot().AddChild("Ledger").Add<Ledger>();
        return *current;
    }

    std::vector<std::shared_ptr<Entry>> entries;
};

Debt::Debt(Owner owner, Callback pay) {
    auto& entries = Ledger::Current().entries;
    std::erase_if(entries, [](const auto& entry) { return !entry->IsOwed(); });
    entry_ = entries.emplace_back(std::make_shared<Entry>(Entry{owner, std::move(pay)}));
}

void Debt::Settle() const {
    // The lock keeps the entry alive while it pays, even if the payment creates a debt and so
    // sweeps this one out.
    if (const auto entry = entry_.lock()) entry->Settle();
}

bool Debt::IsOwed() const {
    const auto entry = entry_.lock();
    return entry && entry->IsOwed();
}

void Debt::SettleAll() {
    auto& entries = Ledger::Current().entries;
    while (!entries.empty()) {
        const auto oldest = entries.front();
        // Removed before it is paid, so that debts added by the payment simply join the end and
        // the loop reaches them.
        entries.erase(entries.begin());
        Guarded([&] { oldest->Settle(); });
    }
}

}  // namespace bm
