#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/fault.h"
#include "engine/prefetch.h"

namespace bm {

/// Anything that a `Ref` can point at or that can own a listener, tween or routine.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    bool IsAlive() const { return *serial_cell_ == serial_; }

protected:
    /// Empties every `Ref` to this entity, ahead of its destructor.
    void Retire();

private:
    template <class>
    friend class Ref;

    // The cell outlives the entity and is handed on with a higher number, so a stale `Ref` can still read it.
    std::uint64_t* serial_cell_;
    std::uint64_t serial_;
};

/// A weak handle: it reads as empty once its target is destroyed, and using an empty one is a fault.
/// Keep `Ref`s in fields and captures; a plain reference is safe until the end of the frame.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        const Entity& entity = *target;
        serial_cell_ = entity.serial_cell_;
        serial_ = entity.serial_;
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    explicit operator bool() const { return serial_cell_ && *serial_cell_ == serial_; }
    /// Null when empty.
    T* get() const { return *this ? target_ : nullptr; }
    T* operator->() const {
        if (!*this) RaiseFault(target_ ? "use of a destroyed object" : "use of an empty handle");
        return target_;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

    /// Starts fetching from memory what reading the handle will need, for a loop to call a few steps ahead.
    void Prefetch() const {
        bm::Prefetch(serial_cell_, sizeof *serial_cell_);
        // Two lines of the target: a component's own fields mostly begin in the second.
        bm::Prefetch(target_, 2 * CACHE_LINE);
    }

private:
    T* target_ = nullptr;
    const std::uint64_t* serial_cell_ = nullptr;
    std::uint64_t serial_ = 0;
};

/// Whatever a listener, tween or routine ends with; usually `this`.
using Owner = Ref<const Entity>;

}  // namespace bm
