/*
 * Launches the game and plays it frame by frame, turning presses, drags and waits into frame
 * input. The pointer controls and Back only change the shared `input_` and then run a frame, in
 * which the host's time moves first and the engine, if running and not paused, gets the elapsed
 * time and that input. The engine exists only from Start to End, whereas the host outlives it and
 * carries the save and the clock into the next launch. Calls made in the wrong state throw.
 */
#include "playtest/session.h"

#include <cmath>

#include "app/components.h"

namespace bm {
namespace {

void Require(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

}  // namespace

Session::~Session() {
    if (IsRunning()) Quit();
}

Engine& Session::engine() {
    Require(IsRunning(), "the game is not running");
    return *engine_;
}

void Session::Start() {
    Require(!IsRunning(), "the game is already running");
    host_.preferences().Flush();
    // Time that passed while no game ran is not charged to the first frame.
    last_frame_at_ = host_.SteadySeconds();
    try {
        engine_.emplace(host_, host_.assets(), GameComponents());
        engine_->camera().window_size = {host_.options().size.width, host_.options().size.height};
        engine_->LoadScene("game");
    } catch (...) {
        // A launch that fails halfway leaves no engine behind, so Start can be called again.
        End();
        throw;
    }
    Frame();
}

void Session::Quit() {
    engine().Quit();
    End();
}

void Session::Kill() {
    // Called only for its check, which throws when no game runs.
    engine();
    // This must come before End, which closes the store and would commit it.
    host_.preferences().Abandon();
    End();
}

void Session::End() {
    engine_.reset();
    host_.CloseSave();
    host_.scripted_native().Forget();
    // A pointer still held at the end must not be down in the next launch.
    input_ = {};
    paused_ = false;
}

void Session::RequireForeground() {
    engine();
    Require(!paused_, "the game is paused");
}

void Session::Pause() {
    RequireForeground();
    paused_ = true;
    engine_->Pause(true);
    host_.preferences().Flush();
}

void Session::Resume() {
    Require(paused_, "the game is not paused");
    paused_ = false;
    engine_->Pause(false);
}

void Session::Frame(double seconds) {
    host_.PassTime(seconds);
    if (!IsRunning() || paused_) return;

    // As in a window, the first frame after a pause is as long as the pause.
    const double now = host_.SteadySeconds();
    // Frames spent paused return before this, so after a pause of 5 seconds the next frame lasts 5
    // seconds and its own length.
    const double length = now - std::exchange(last_frame_at_, now);
    host_.scripted_native().Advance(length);
    engine_->Frame(length, input_);
    // A release lasts one frame, while the pointer stays down until Up.
    input_.back_released = false;
    host_.preferences().CommitIfDue(now);
    // The game may quit by itself during a frame, so callers that go on must check IsRunning().
    if (!engine_->IsRunning()) End();
}

// Rounds to the nearest frame: at 60 a second, 1 second is 60 frames and 0.005 seconds is none.
long long Session::FramesIn(double seconds) const { return std::llround(seconds / frame_seconds_); }

void Session::Wait(double seconds) {
    for (long long left = FramesIn(seconds); left > 0; --left) Frame();
}

bool Session::Until(double seconds, const std::function<bool()>& holds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds tests
    // it once and runs nothing.
    for (long long left = FramesIn(seconds); !holds(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Session::Down(Vec2 point) {
    RequireForeground();
    Require(!input_.pointer_down, "the pointer is already down");
    // Set before Move runs the frame, so the press and its position arrive together.
    input_.pointer_down = true;
    Move(point);
}

void Session::Move(Vec2 point) {
    RequireForeground();
    input_.pointer = point;
    Frame();
}

void Session::Up() {
    RequireForeground();
    Require(input_.pointer_down, "the pointer is not down");
    input_.pointer_down = false;
    Frame();
}

void Session::Tap(Vec2 point) {
    Down(point);
    if (IsRunning()) Up();
}

void Session::Drag(Vec2 from, Vec2 to) {
    constexpr float STEPS = 20;
    Down(from);
    // `STEPS` is a float, so this does not divide whole numbers: the shares go 0.05, 0.1 and so on
    // up to 1, which is `to`.
    for (int step = 1; step <= STEPS; ++step) Move(Lerp(from, to, step / STEPS));
    Up();
}

void Session::Back() {
    QueueBack();
    Frame();
}

void Session::QueueBack() {
    RequireForeground();
    input_.back_released = true;
}

std::vector<Ref<Object>> Session::Find(std::string_view path) {
    engine();
    return FindAll(path);
}

Vec2 Session::PointOf(std::string_view path) {
    engine();
    const Reach reach = ReachOf(path);
    if (!reach.point) throw std::runtime_error(reach.obstacle);
    return *reach.point;
}

}  // namespace bm
