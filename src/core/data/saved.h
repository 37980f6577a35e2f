#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/data/keys.h"
#include "core/ticks.h"

/// Typed access to the preference store. A missing key reads as its fallback. So does a value of the wrong
/// type or one that is not allowed, which is also logged and overwritten, so that it cannot come back later.
namespace bm::saved {

void Write(std::string_view key, int value);
void Write(std::string_view key, Ticks stamp);
void Write(std::string_view key, float seconds);
template <Kind E>
void Write(std::string_view key, E kind) {
    Write(key, Index(kind));
}

/// Changes a field and its key together.
template <class T>
T Set(T& field, std::string_view key, std::type_identity_t<T> value) {
    field = value;
    Write(key, value);
    return value;
}

bool Has(std::string_view key);

/// Stored values refused since the process began, and the line that told of the last. The game never writes
/// a value that it would refuse, so whatever plays it counts each one as a failure.
int RefusedCount();
const std::string& LastRefused();

/// The fallback is always allowed.
int Int(std::string_view key, int fallback, const std::function<bool(int)>& allowed);
int Int(std::string_view key, int fallback, int min, int max);
bool Flag(std::string_view key, bool fallback = false);
Ticks Stamp(std::string_view key, Ticks fallback = 0);
/// The stamp of something that may be under way; 0 where that is not `possible`.
Ticks StampIf(bool possible, std::string_view key);
float Seconds(std::string_view key);

template <Kind E>
E OneOf(std::string_view key, E fallback, auto allowed) {
    return E{Int(key, Index(fallback),
                 [&](int value) { return value >= 0 && value < COUNT<E> && allowed(E{value}); })};
}

template <Kind E>
E OneOf(std::string_view key, E fallback) {
    return OneOf(key, fallback, [](E) { return true; });
}

}  // namespace bm::saved
