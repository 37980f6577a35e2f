#pragma once

#include <memory>
#include <memory_resource>
#include <string>
#include <utility>

namespace bm {

/// Memory for the small things that come and go all through play, so that a walker's next step reuses its
/// last. Only the game's thread may use it.
std::pmr::memory_resource& Pool();

template <class T>
std::shared_ptr<T> MakePooled(T value) {
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&Pool()), std::move(value));
}

/// For a name that is put together only to be looked up.
std::pmr::string Joined(const auto&... parts) {
    std::pmr::string whole(&Pool());
    (whole.append(parts), ...);
    return whole;
}

}  // namespace bm
