/*
 * Runs the game frame by frame: input is taken, the scene, routines and sequences advance in a
 * fixed order, and requests to quit or change scene are met at the end. Loading a scene clears the
 * old one, builds the new objects and then wakes them. The constructor and destructor keep a
 * global pointer through which `Current` finds the running engine.
 */
#include "engine/engine.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/files.h"
#include "engine/draw/typefaces.h"
#include "platform/host.h"

namespace bm {
namespace {

Engine* current = nullptr;

void RejectUnreadBelow(const Node& element) {
    element.RejectUnread();
    for (const Node& child : element.children) RejectUnreadBelow(child);
}

Color ReadBackground(const Node& scene) { return scene.Colour("background", BLACK); }

}  // namespace

Engine::Engine(platform::Host& host, const Assets& assets, const ComponentRegistry& registry)
    : host_(host), assets_(assets), builder_(assets, registry), random_(host.Seed()), scene_(std::in_place) {
    // A constructor that throws never runs its destructor, so `current` goes on naming the first
    // engine.
    if (current) throw std::logic_error("an engine is already running");
    current = this;
}

Engine::~Engine() {
    // The scene goes while `Current` still works and the other members still exist, in case
    // something in it needs them as it is destroyed.
    scene_.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) RaiseFault("no engine is running");
    return *current;
}

void Engine::CheckAssets() const {
    const auto check = [&](const Node& element) {
        Scene aside;
        builder_.Build(element, aside.root(), "");
        // Has to follow the build, since reading an attribute is what marks it as read.
        RejectUnreadBelow(element);
    };
    for (const auto& [name, element] : assets_.templates()) check(element);
    for (const auto& [name, element] : assets_.scenes()) {
        // `LoadScene` reads the background itself, so it is read here too before the search for
        // unread attributes.
        ReadBackground(element);
        check(element);
    }
    for (const std::string_view font : Typefaces::FILES)
        const PlainFile opened(assets_.manifest().PathOf(std::filesystem::path("fonts") / font));
}

void Engine::LoadScene(std::string_view name) {
    // Checked before anything is cleared: an unknown name leaves the present scene as it was.
    if (!assets_.FindScene(name))
        throw AssetError(fmt::format("{}: no scene is called \"{}\"", assets_.folder().string(), name));
    const Node* element = &assets_.GetScene(name);
    scene_->Clear();
    scene_name_ = name;
    camera_.culling_mask = ALL_LAYERS;
    camera_.background = ReadBackground(*element);

    std::vector<Ref<Object>> built;
    for (const Node& child : element->children) {
        built.emplace_back(builder_.Build(child, scene_->root(), std::string(child.String("name"))));
    }
    // Waking waits until every child is built, so that objects can find their siblings. Waking one
    // may destroy another, hence the test of each reference.
    for (const Ref<Object>& object : built) {
        if (object) Scene::Wake(*object);
    }
}

void Engine::TakeInput(const FrameInput& input) {
    using enum Input::Phase;
    // Must be read before `input_` is overwritten; the phase comes from comparing the two frames.
    const bool was_down = input_.pointer_down;
    pointer_phase_ = input.pointer_down ? (was_down ? HELD : PRESSED) : (was_down ? RELEASED : NONE);
    input_ = input;
}

void Engine::Frame(double seconds, const FrameInput& input) {
    if (!running_) return;
    real_time_ += seconds;
    // A stall of 2 seconds adds 2 to `real_time_` but moves the game on by just a third of a
    // second.
    frame_time_ = std::min(static_cast<float>(seconds), LONGEST_FRAME);
    TakeInput(input);

    scene_->StartNewcomers();
    scene_->Update(frame_time_);
    routines_.Resume(frame_time_);
    sequences_.Advance(frame_time_);
    // Starts what the update, routines and sequences have just created, before it is animated in
    // this same frame.
    scene_->StartNewcomers();
    scene_->Animate(frame_time_);
    scene_->LateUpdate();
    scene_->FreeDestroyed();

    if (quit_requested_) {
        Quit();
    } else if (const auto next = std::exchange(next_scene_, std::nullopt)) {
        LoadScene(*next);
    }
}

void Engine::Pause(bool paused) {
    for (const Ref<Component>& component : scene_->Components()) {
        if (component) Guarded([&] { component->OnApplicationPause(paused); });
    }
}

void Engine::Quit() {
    // Cleared before the callbacks run, so a component that calls `Quit` again does not repeat the
    // notification.
    if (!std::exchange(running_, false)) return;
    for (const Ref<Component>& component : scene_->Components()) {
        if (component) Guarded([&] { component->OnApplicationQuit(); });
    }
}

}  // namespace bm
