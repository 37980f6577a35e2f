#include "platform/desktop/window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

#include "platform/desktop/signals.h"

namespace bm::platform {
namespace {

constexpr Size SMALLEST{135, 240};
constexpr int USUAL_REFRESH_RATE = 60;

/// Sets what SDL reads as its video starts.
unsigned PrepareVideo(const char* application_id) {
    // The desktop finds a window's launcher by these.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", application_id, false);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", application_id, false);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_INIT_VIDEO;
}

/// With no display SDL falls back on a driver that shows nothing, which is of use only to those who ask for
/// it.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

Size FitToDesktop() {
    constexpr float ASPECT = 9.0f / 16;
    constexpr float SHARE = 0.9f;  // The rest is for the title bar.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float height = SHARE * std::min<float>(desktop.h, desktop.w / ASPECT);
    return {int(std::lround(height * ASPECT)), int(std::lround(height))};
}

SDL_Window* Open(const Subsystem& video, const char* title, std::optional<Size> wanted) {
    if (!video.started() || !HasDisplay())
        throw std::runtime_error("there is no display to open a window on");
    const Size size = wanted.value_or(FitToDesktop());
    SDL_Window* window = SDL_CreateWindow(
        title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return window;
}

void SetIcon(SDL_Window* window, Image icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * sizeof(Pixel), SDL_PIXELFORMAT_BGRA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Window::Window(const char* title, const char* application_id, std::optional<Size> size, const Image& icon)
    : video_(PrepareVideo(application_id)), window_(Open(video_, title, size)), gpu_(window_.get()) {
    SDL_SetWindowMinimumSize(window_.get(), SMALLEST.width, SMALLEST.height);
    SetIcon(window_.get(), icon);
    SDL_StopTextInput();
    SDL_ShowWindow(window_.get());
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (IsQuitAsked()) closed_ = true;
}

void Window::SleepUntilEvent() {
    // A signal asking to quit does not end SDL's wait, so the wait is kept short.
    constexpr int LONGEST_SLEEP_MS = 100;
    SDL_WaitEventTimeout(nullptr, LONGEST_SLEEP_MS);
    PollEvents();
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_MOUSEMOTION: MovePointer(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            MovePointer(event.button.x, event.button.y);
            controls_.SetPointerDown(event.button.state == SDL_PRESSED);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) controls_.ReleaseBack();
            break;
    }
}

void Window::MovePointer(int x, int y) {
    Size points{};
    SDL_GetWindowSize(window_.get(), &points.width, &points.height);
    controls_.MovePointer((x + 0.5f) / points.width, (y + 0.5f) / points.height);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

void Window::Present() {
    using namespace std::chrono;
    gpu_.Present();
    // Some drivers promise vsync and do not wait, so there is always a cap; with vsync it stays out of the
    // way.
    constexpr double VSYNC_LEEWAY = 1.1;
    const duration<double> period(1 / (RefreshRate() * (gpu_.HasVsync() ? VSYNC_LEEWAY : 1)));
    next_frame_ = std::max(next_frame_ + duration_cast<nanoseconds>(period), steady_clock::now());
    SleepUntil(next_frame_);
}

}  // namespace bm::platform
