// The free functions through which game code reaches the running engine.
#include "engine/app.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "platform/host.h"

namespace bm {

platform::Host& App::Host() { return Engine::Current().host(); }
void App::LoadScene(std::string_view name) { Engine::Current().RequestScene(name); }
void App::KeepAcrossScenes(Object& object) { Engine::Current().scene().Keep(object); }
void App::Quit() { Engine::Current().RequestQuit(); }

Ticks Clock::Now() { return App::Host().Now(); }
float Clock::FrameTime() { return Engine::Current().frame_time(); }
double Clock::RealTime() { return Engine::Current().real_time(); }

Input::Phase Input::PointerPhase() { return Engine::Current().pointer_phase(); }
Vec2 Input::PointerPosition() { return Engine::Current().input().pointer; }
bool Input::BackReleased() { return Engine::Current().input().back_released; }
bool Input::MenuHeld() { return Engine::Current().input().menu_held; }

// The standard distributions differ between libraries; these give the same run everywhere.
int Random::Range(int min, int max) {
    // An empty or reversed range gives the lower bound and draws nothing from the generator.
    if (max <= min) return min;
    // Widened first, as the distance between two ints may not fit in an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the draw by multiplying and keeping the upper part, which leaves out the maximum for
    // draws below 2^32. From 10 to 20, a draw of 2^31 gives 15.
    return static_cast<int>(min + static_cast<std::int64_t>(Engine::Current().random()() * span >> 32));
}

float Random::Range(float min, float max) {
    // A float holds every whole number up to 2^24 exactly, so the fraction is exact and stays
    // below 1. Unlike the version for ints, this draws even when both bounds are equal.
    constexpr int STEPS = 1 << 24;
    return Lerp(min, max, static_cast<float>(Range(0, STEPS)) / STEPS);
}

const Assets& CurrentAssets() { return Engine::Current().assets(); }
Camera& MainCamera() { return Engine::Current().camera(); }
Object& SceneRoot() { return Engine::Current().scene().root(); }
Ref<Object> FindObject(std::string_view path) { return SceneRoot().Find(path); }

Object& Instantiate(std::string_view path, Object& parent) {
    const Node& element = CurrentAssets().GetTemplate(path);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path. A
    // path of "ui/Panel" yields "Panel(Clone)".
    const std::string_view name = path.substr(path.rfind('/') + 1);
    Object& object = Engine::Current().builder().Build(element, parent, fmt::format("{}(Clone)", name));
    // Comes after the build, so that waking finds the object complete.
    Scene::Wake(object);
    return object;
}

Object& Instantiate(std::string_view path) { return Instantiate(path, SceneRoot()); }

void Destroy(Ref<Object> object) {
    if (object) Engine::Current().scene().Destroy(*object);
}

}  // namespace bm
