#pragma once

#include <chrono>
#include <optional>

#include "platform/desktop/controls.h"
#include "platform/desktop/subsystem.h"
#include "platform/gpu.h"

union SDL_Event;

namespace bm::platform {

/// The game's window, and the mouse, fingers and keys that act on it.
class Window {
public:
    /// Without a size it is a portrait that fits the desktop. Throws if there is no display.
    Window(const char* title, const char* application_id, std::optional<Size> size, const Image& icon);

    Gpu& gpu() { return gpu_; }

    void PollEvents();
    /// Returns when something has happened, or after a while.
    void SleepUntilEvent();
    Controls NextControls() { return controls_.NextFrame(); }
    bool IsMinimised() const;
    /// By the close button, SIGINT, SIGTERM or SIGHUP.
    bool IsClosed() const { return closed_; }

    /// Shows the frame, and returns when it is time for the next.
    void Present();

private:
    void Handle(const SDL_Event& event);
    void MovePointer(int x, int y);
    int RefreshRate() const;

    Subsystem video_;
    std::unique_ptr<SDL_Window, SdlDeleter> window_;
    Gpu gpu_;
    ControlQueue controls_;
    bool closed_ = false;
    std::chrono::steady_clock::time_point next_frame_;
};

}  // namespace bm::platform
