#pragma once

#include <cstddef>
#include <span>

namespace bm {

constexpr std::size_t CACHE_LINE = 64;

/// Starts fetching from memory, without waiting for it, what a loop will read a few steps on. Every frame
/// walks objects that the rasteriser's threads have pushed out of the caches since the last one. Any address
/// will do: a prefetch never faults.
inline void Prefetch(const void* start, std::size_t bytes) {
    const auto* first = static_cast<const char*>(start);
    for (std::size_t at = 0; at < bytes; at += CACHE_LINE) __builtin_prefetch(first + at);
}

template <class T>
void Prefetch(std::span<const T> things) {
    Prefetch(things.data(), things.size_bytes());
}

template <class T>
void Prefetch(const T& thing) {
    Prefetch(&thing, sizeof(T));
}

}  // namespace bm
