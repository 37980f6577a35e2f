#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/function.h"
#include "engine/ref.h"

namespace bm {

using Callback = Function<void()>;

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
