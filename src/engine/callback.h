#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ref.h"

namespace bm {

/// A stored function. It stays alive while it runs, even if it replaces itself; calling an empty one does
/// nothing.
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
    requires(!std::same_as<F, Callback> && std::invocable<F&>) Callback(F function)
        : function_(std::make_shared<std::function<void()>>(std::move(function))) {}

    explicit operator bool() const { return function_ != nullptr; }
    void operator()() const {
        if (const auto running = function_) (*running)();
    }

private:
    std::shared_ptr<std::function<void()>> function_;
};

/// `call`, but only for as long as `owner` lives: for handing to something that may outlast it.
Callback Owned(Owner owner, Callback call);

/// An event with listeners, each of which ends with its owner.
class Signal {
public:
    void Add(Owner owner, Callback listener);
    void Clear();
    /// Calls the listeners in order. One added meanwhile waits for the next time; `Clear` ends the round.
    void Raise();

private:
    std::vector<std::pair<Owner, Callback>> listeners_;
    int clears_ = 0;
    int raising_ = 0;
};

}  // namespace bm
