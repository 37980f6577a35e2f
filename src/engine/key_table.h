#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace bm {

/// Values by 64-bit key, kept in one array and found by probing on from the key's hash. A look-up that
/// hits touches one place in memory, where a map of linked nodes touches three, which matters for what is
/// looked up for every picture of every frame.
///
/// Adding may move every value, so a pointer into the table lasts only until the next `operator[]`.
template <class Value>
class KeyTable {
public:
    Value* Find(std::uint64_t key) {
        if (slots_.empty()) return nullptr;
        for (std::size_t at = Home(key);; at = Next(at)) {
            Slot& slot = slots_[at];
            if (!slot.filled) return nullptr;
            if (slot.key == key) return &slot.value;
        }
    }

    /// The value at the key, made if there was none.
    Value& operator[](std::uint64_t key) {
        if (Value* found = Find(key)) return *found;
        if ((count_ + 1) * LOADING > slots_.size()) Grow();
        std::size_t at = Home(key);
        while (slots_[at].filled) at = Next(at);
        ++count_;
        slots_[at] = {key, true, Value{}};
        return slots_[at].value;
    }

    /// Removes every value for which `remove(key, value)` holds.
    template <class F>
    void EraseIf(F remove) {
        if (count_ == 0) return;
        // Starting at a hole, no run of neighbours is cut in two by the wrap.
        std::size_t start = 0;
        while (slots_[start].filled) ++start;
        for (std::size_t step = 1, at = Next(start); step < slots_.size(); ++step, at = Next(at)) {
            // Closing a hole brings a later neighbour here, which is looked at in turn.
            while (slots_[at].filled && remove(std::as_const(slots_[at].key), slots_[at].value)) Erase(at);
        }
    }

    std::size_t size() const { return count_; }

private:
    struct Slot {
        std::uint64_t key = 0;
        bool filled = false;
        Value value{};
    };

    /// Slots per value at most; keeps the runs of neighbours short.
    static constexpr std::size_t LOADING = 2;
    static constexpr std::size_t FIRST_SLOTS = 64;

    std::size_t Home(std::uint64_t key) const {
        return (key * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(slots_.size()));
    }
    std::size_t Next(std::size_t at) const { return (at + 1) & (slots_.size() - 1); }

    /// Empties a slot and moves up each later neighbour that the hole would cut off from its home.
    void Erase(std::size_t hole) {
        for (std::size_t at = Next(hole); slots_[at].filled; at = Next(at)) {
            const std::size_t home = Home(slots_[at].key);
            const bool home_beyond_hole =
                ((at - home) & (slots_.size() - 1)) < ((at - hole) & (slots_.size() - 1));
            if (home_beyond_hole) continue;
            slots_[hole] = std::move(slots_[at]);
            hole = at;
        }
        slots_[hole] = Slot{};
        --count_;
    }

    void Grow() {
        std::vector<Slot> old =
            std::exchange(slots_, std::vector<Slot>(std::max(FIRST_SLOTS, 2 * slots_.size())));
        count_ = 0;
        for (Slot& slot : old) {
            if (slot.filled) (*this)[slot.key] = std::move(slot.value);
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace bm
