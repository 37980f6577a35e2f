#pragma once

#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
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
inline std::pmr::string Joined(std::string_view first, std::string_view second) {
    return std::move(std::pmr::string(first, &Pool()).append(second));
}

}  // namespace bm
