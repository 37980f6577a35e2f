#pragma once

#include <concepts>
#include <cstddef>

#include "engine/pool.h"

namespace bm {

template <class Signature>
class Function;

/// A stored function, in pooled memory, which its copies share. It stays alive while it runs, even if it
/// replaces itself; calling an empty one does nothing.
template <class Result, class... Arguments>
class Function<Result(Arguments...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}
    template <class F>
    requires(!std::same_as<F, Function> && std::invocable<F&, Arguments...>) Function(F function)
        : function_(MakePooled(std::move(function))), call_(Call<F>) {}

    explicit operator bool() const { return function_ != nullptr; }
    Result operator()(Arguments... arguments) const {
        const std::shared_ptr<void> running = function_;
        return running ? call_(running.get(), arguments...) : Result();
    }

private:
    template <class F>
    static Result Call(void* function, Arguments... arguments) {
        return static_cast<Result>((*static_cast<F*>(function))(arguments...));
    }

    std::shared_ptr<void> function_;
    Result (*call_)(void*, Arguments...) = nullptr;
};

}  // namespace bm
