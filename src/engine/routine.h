#pragma once

#include <coroutine>
#include <utility>
#include <vector>

#include "engine/ref.h"

namespace bm {

/// A function that resumes on later frames: `co_await NextFrame()`, `co_await Wait(0.5f)`.
/// Take parameters by value, and write it as a named function: a lambda's captures would not live long
/// enough.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        float wait = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            Guarded([] { throw; });
        }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RoutineRunner;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
    std::coroutine_handle<promise_type> frame_;
};

/// Resumes once this much frame time has passed, and never in the same frame.
struct Wait : std::suspend_always {
    explicit Wait(float seconds) : seconds(seconds) {}
    void await_suspend(std::coroutine_handle<Routine::promise_type> frame) const {
        frame.promise().wait = seconds;
    }
    float seconds;
};

inline Wait NextFrame() { return Wait(0); }

/// Runs the routine up to its first wait. It ends with its owner.
void StartRoutine(Owner owner, Routine routine);
void StopRoutines(Owner owner);

class RoutineRunner {
public:
    void Start(Owner owner, Routine routine);
    void Stop(Owner owner);
    void Resume(float frame_time);

private:
    struct Entry {
        Owner owner;
        Routine routine;
        double started_at;
    };
    std::vector<Entry> entries_;
};

}  // namespace bm
