/*
 * Keeps callbacks from running once their owner is gone, by testing the owner at each call.
 */
#include "engine/callback.h"

namespace bm {

Callback Owned(Owner owner, Callback call) {
    return [owner, call] {
        if (owner) call();
    };
}

void Signal::Add(Owner owner, Callback listener) {
    // Dropping dead listeners shifts the others, so it waits until no `Raise` is walking the list
    // by index.
    if (raising_ == 0) std::erase_if(listeners_, [](const auto& entry) { return !entry.first; });
    listeners_.emplace_back(owner, std::move(listener));
}

void Signal::Clear() {
    listeners_.clear();
    ++clears_;
}

void Signal::Raise() {
    const int clears = clears_;
    ++raising_;
    for (std::size_t i = 0, count = listeners_.size(); i < count && clears == clears_; ++i) {
        if (listeners_[i].first) Guarded(listeners_[i].second);
    }
    --raising_;
}

}  // namespace bm
