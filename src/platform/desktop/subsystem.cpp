/*
 * Starts a part of SDL with standard error silenced, and stops it again only if it had started.
 */
#include "platform/desktop/subsystem.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace bm::platform {

Subsystem::Subsystem(unsigned flag) : flag_(flag) {
    Quietly([&] { started_ = SDL_InitSubSystem(flag) == 0; });
}

Subsystem::~Subsystem() {
    if (started_) SDL_QuitSubSystem(flag_);
}

void Quietly(const std::function<void()>& probe) {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Descriptor 2 itself is redirected, so C libraries fall silent too, as does any other thread
    // until it is put back.
    dup2(nowhere, STDERR_FILENO);
    probe();
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
}

}  // namespace bm::platform
