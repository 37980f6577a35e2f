#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "playtest/search.h"
#include "playtest/virtual_host.h"

namespace bm {

/// The real game on a virtual host, driven frame by frame through the controls that a player has. The save
/// and the clock last from one launch to the next. What cannot be done throws `std::runtime_error`.
class Session {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    explicit Session(HostOptions options = {}) : host_(std::move(options)) {}
    /// Quits a game that is still running.
    ~Session();

    VirtualHost& host() { return host_; }
    const VirtualHost& host() const { return host_; }
    /// Throws unless the game is running.
    Engine& engine();
    bool IsRunning() const { return engine_.has_value(); }

    /// Launches the game and runs its first frame.
    void Start();
    void Quit();
    /// Ends the game as a crash would: what the store has not committed is lost.
    void Kill();
    void Pause();
    void Resume();

    /// Only time passes while the game is paused or not running.
    void Frame(double seconds);
    void Frame() { Frame(frame_seconds_); }
    void SetFrameRate(double per_second) { frame_seconds_ = 1 / per_second; }
    void Wait(double seconds);
    /// Runs frames until `holds` does; false if that takes longer than `seconds`.
    bool Until(double seconds, const std::function<bool()>& holds);

    // The controls, in world units. Each takes a frame, or the frames of its parts.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Tap(Vec2 point);
    void Tap(std::string_view path) { Tap(PointOf(path)); }
    void Drag(Vec2 from, Vec2 to);
    void Back();
    /// Takes no frame: the key is released in the next one, along with whatever the pointer does then.
    void QueueBack();
    bool IsPointerDown() const { return input_.pointer_down; }

    std::vector<Ref<Object>> Find(std::string_view path);
    bool IsTappable(std::string_view path) { return IsRunning() && ReachOf(path).point; }
    /// Where a press reaches the path's first tappable match. The error says what is in the way.
    Vec2 PointOf(std::string_view path);

private:
    void RequireForeground();
    void End();
    long long FramesIn(double seconds) const;

    VirtualHost host_;
    std::optional<Engine> engine_;
    FrameInput input_;
    double frame_seconds_ = FRAME_SECONDS;
    bool paused_ = false;
    double last_frame_at_ = 0;
};

}  // namespace bm
