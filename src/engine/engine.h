#pragma once

#include <optional>
#include <random>
#include <string>

#include "engine/anim/sequence.h"
#include "engine/app.h"
#include "engine/routine.h"
#include "engine/scene/builder.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace bm {

/// The controls as they stand for one frame.
struct FrameInput {
    bool pointer_down = false;
    Vec2 pointer{0, 0};  ///< In world units.
    bool back_released = false;
    bool menu_held = false;
};

/// One run of an app, from launch to quit. At most one exists at a time; the host drives it and draws its
/// scene.
class Engine {
public:
    static constexpr float LONGEST_FRAME = 1.0f / 3;

    Engine(platform::Host& host, const Assets& assets, const ComponentRegistry& registry);
    ~Engine();
    static Engine& Current();

    /// Builds every template and scene aside, and looks for the fonts; throws `AssetError` for the first that
    /// is wrong.
    void CheckAssets() const;
    /// Replaces the scene now. Game code uses `App::LoadScene`.
    void LoadScene(std::string_view name);
    void Frame(double seconds, const FrameInput& input);

    void Pause(bool paused);
    /// Sends the quit notification, once.
    void Quit();
    bool IsRunning() const { return running_; }

    platform::Host& host() const { return host_; }
    const Assets& assets() const { return assets_; }
    const Builder& builder() const { return builder_; }
    Scene& scene() { return *scene_; }
    const std::string& scene_name() const { return scene_name_; }
    Camera& camera() { return camera_; }
    SequenceRunner& sequences() { return sequences_; }
    RoutineRunner& routines() { return routines_; }
    std::mt19937& random() { return random_; }

    const FrameInput& input() const { return input_; }
    Input::Phase pointer_phase() const { return pointer_phase_; }
    float frame_time() const { return frame_time_; }
    double real_time() const { return real_time_; }

    void RequestScene(std::string_view name) { next_scene_ = name; }
    void RequestQuit() { quit_requested_ = true; }

private:
    void TakeInput(const FrameInput& input);

    platform::Host& host_;
    const Assets& assets_;
    Builder builder_;
    Camera camera_;
    std::mt19937 random_;
    SequenceRunner sequences_;
    RoutineRunner routines_;
    std::optional<Scene> scene_;
    std::string scene_name_;
    std::optional<std::string> next_scene_;

    FrameInput input_;
    Input::Phase pointer_phase_ = Input::Phase::NONE;
    float frame_time_ = 0;
    double real_time_ = 0;
    bool running_ = true;
    bool quit_requested_ = false;
};

}  // namespace bm
