#pragma once

#include <functional>
#include <string>

#include "core/data/keys.h"
#include "core/ticks.h"

/// Typed access to the preference store. A missing key reads as its fallback. So does a value of the wrong
/// type or one that is not allowed, which is also logged and overwritten, so that it cannot come back later.
namespace bm::saved {

void Write(const std::string& key, int value);
void Write(const std::string& key, Ticks stamp);
void Write(const std::string& key, float seconds);
template <Kind E>
void Write(const std::string& key, E kind) {
    Write(key, Index(kind));
}

/// Changes a field and its key together.
template <class T>
T Set(T& field, const std::string& key, std::type_identity_t<T> value) {
    field = value;
    Write(key, value);
    return value;
}

bool Has(const std::string& key);

/// The fallback is always allowed.
int Int(const std::string& key, int fallback, const std::function<bool(int)>& allowed);
int Int(const std::string& key, int fallback, int min, int max);
bool Flag(const std::string& key, bool fallback = false);
Ticks Stamp(const std::string& key, Ticks fallback = 0);
/// The stamp of something that may be under way; 0 where that is not `possible`.
Ticks StampIf(bool possible, const std::string& key);
float Seconds(const std::string& key);

template <Kind E>
E OneOf(const std::string& key, E fallback, auto allowed) {
    return E{Int(key, Index(fallback),
                 [&](int value) { return value >= 0 && value < COUNT<E> && allowed(E{value}); })};
}

template <Kind E>
E OneOf(const std::string& key, E fallback) {
    return OneOf(key, fallback, [](E) { return true; });
}

}  // namespace bm::saved
