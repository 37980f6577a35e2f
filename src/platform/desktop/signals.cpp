#include "platform/desktop/signals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>

namespace bm::platform {
namespace {

/// Set by a handler on whichever thread the signal reaches, and read by the main thread.
std::atomic<bool> quit_asked = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void Catch(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void CatchUnlessIgnored(int signal, void (*handler)(int)) {
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) return;
    Catch(signal, handler);
}

}  // namespace

void HandleDesktopSignals() {
    for (const int quit : {SIGINT, SIGTERM, SIGHUP}) CatchUnlessIgnored(quit, [](int) { quit_asked = true; });
    // Caught rather than ignored, so that the programs the game starts, such as the browser, get the usual
    // behaviour back.
    Catch(SIGPIPE, [](int) {});
    // A file size limit lowered during play would end the game at its next write. Caught, the write fails
    // with "File too large" instead, which the save names and outlives.
    Catch(SIGXFSZ, [](int) {});
}

bool IsQuitAsked() { return quit_asked; }

void SleepUntil(std::chrono::steady_clock::time_point deadline) {
    // The steady clock is the monotonic one.
    const auto since_boot = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch());
    const timespec at{.tv_sec = static_cast<std::time_t>(since_boot.count() / 1'000'000'000),
                      .tv_nsec = static_cast<long>(since_boot.count() % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

}  // namespace bm::platform
