/*
 * Keeps a fixed array and a count of the places in use, so that reading and looping stop at the
 * values really added.
 */
#pragma once

#include <array>
#include <initializer_list>
#include <stdexcept>

namespace bm {

/// Up to `CAPACITY` values without a heap, for constant tables whose rows differ in length.
template <class T, int CAPACITY>
class ShortList {
public:
    constexpr ShortList() = default;
    constexpr ShortList(std::initializer_list<T> values) {
        for (const T& value : values) push_back(value);
    }

    // The checked at() throws once the list is full; in a constant table that stops the build.
    constexpr void push_back(const T& value) { values_.at(size_++) = value; }

    constexpr int size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const T* begin() const { return values_.data(); }
    constexpr const T* end() const { return values_.data() + size_; }

    // Tests against size_, not CAPACITY: index 6 in a row of 6 throws instead of returning an
    // unused, default value.
    constexpr const T& operator[](int index) const {
        if (index < 0 || index >= size_) throw std::out_of_range("index outside a table's row");
        return values_[index];
    }

    constexpr bool contains(const T& wanted) const {
        for (const T& value : *this) {
            if (value == wanted) return true;
        }
        return false;
    }

private:
    std::array<T, CAPACITY> values_{};
    int size_ = 0;
};

}  // namespace bm
