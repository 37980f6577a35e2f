#include "platform/desktop/signals.h"

#include <csignal>

namespace bm::platform {
namespace {

volatile std::sig_atomic_t hung_up = 0;

void Catch(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void HandleDesktopSignals() {
    Catch(SIGHUP, [](int) { hung_up = 1; });
    // Caught rather than ignored, so that the programs the game starts, such as the browser, get the usual
    // behaviour back.
    Catch(SIGPIPE, [](int) {});
    // A file size limit lowered during play would end the game at its next write. Caught, the write fails
    // with "File too large" instead, which the save names and outlives.
    Catch(SIGXFSZ, [](int) {});
}

bool HasHungUp() { return hung_up != 0; }

}  // namespace bm::platform
