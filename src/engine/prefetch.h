#pragma once

#include <cstddef>
#include <span>

namespace bm {

/// Starts fetching from memory, without waiting for it, what a loop will read a few steps on. Every frame
/// walks objects that the rasteriser's threads have pushed out of the caches since the last one.
template <class T>
void Prefetch(std::span<const T> things) {
    constexpr std::size_t CACHE_LINE = 64;
    const auto* bytes = reinterpret_cast<const char*>(things.data());
    for (std::size_t at = 0; at < things.size_bytes(); at += CACHE_LINE) __builtin_prefetch(bytes + at);
}

template <class T>
void Prefetch(const T& thing) {
    Prefetch(std::span<const T>(&thing, 1));
}

}  // namespace bm
