#include "stage.h"

#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/draw/renderer.h"
#include "platform/audio.h"
#include "platform/host.h"

namespace bm {
namespace {

constexpr float FRAMES_PER_SECOND = 60;

// Clock and seed are constants, so neither makes one run differ from the next. It is its own audio
// device, whose Play starts no voice.
class SilentHost final : public platform::Host, platform::Audio {
    Ticks Now() const override { return 0; }
    std::uint32_t Seed() const override { return 1; }
    platform::Language SystemLanguage() const override { return platform::Language::ENGLISH; }
    bool IsReachable() const override { return false; }
    const std::filesystem::path& DataFolder() const override { RaiseFault("a preview has no data folder"); }
    platform::Audio& audio() override { return *this; }
    platform::Preferences& preferences() override { RaiseFault("a preview has no save"); }
    platform::NativeSide* native() override { return nullptr; }
    bool CaptureScreen(const std::filesystem::path&) override { return false; }
    void OpenUrl(std::string_view) override {}
    void Share(std::string_view, const std::filesystem::path&) override {}

    Voice Play(std::string_view, float, bool) override { return NO_VOICE; }
    void Stop(Voice) override {}
    void SetVolume(Voice, float) override {}
    bool IsPlaying(Voice) const override { return false; }
    void SetMasterVolume(float) override {}
};

/// The game's components are the elements with a capital.
void AddStandIns(const Node& element, ComponentRegistry& registry) {
    // A plain Component under the game's name lets the element be built without the code behind
    // it.
    if (std::isupper(static_cast<unsigned char>(element.name.front()))) registry.Add<Component>(element.name);
    for (const Node& child : element.children) AddStandIns(child, registry);
}

/// Cuts off and returns what follows the last `mark`; empty if there is none.
std::string_view CutAfter(std::string_view& text, char mark) {
    const std::size_t at = text.rfind(mark);
    if (at == text.npos) return {};
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

template <class T>
Ref<T> FirstPlayer(Object& object) {
    Ref<T> found = object.TryGet<T>();
    object.ForEachDescendant([&](Object& descendant) {
        // The object itself comes first, then its descendants. The walk goes on after a match, so
        // the test keeps later ones from replacing it.
        if (!found) found = descendant.TryGet<T>();
    });
    return found;
}

// Starts a state or a clip. "Door:Open" first gives the animator the controller "Door" and then
// plays "Open", while a bare "Open" uses what the object already has.
void Play(Object& object, std::string_view motion) {
    Ref<Animator> animator = FirstPlayer<Animator>(object);
    if (const std::string_view state = CutAfter(motion, ':'); !state.empty()) {
        // An object without an animator gets one as soon as a controller is named.
        if (!animator) animator = object.Add<Animator>();
        animator->SetController(motion);
        motion = state;
    }
    const Ref<Animation> animation = FirstPlayer<Animation>(object);
    // The animator goes first if it knows the state, or if there is no Animation to try instead.
    // Otherwise the motion is taken for the name of a clip.
    if (animator && (animator->HasState(motion) || !animation)) return animator->Play(motion);
    if (!animation) throw std::runtime_error(fmt::format("{} has nothing that plays clips", object.name));
    animation->Play(motion);
}

}  // namespace

// The engine is given the registry while it is still empty. The loops below fill it before Add can
// build anything.
Stage::Stage(const Assets& assets)
    : host_(std::make_unique<SilentHost>()), engine_(*host_, assets, registry_) {
    for (const auto& [name, element] : assets.templates()) AddStandIns(element, registry_);
    for (const auto& [name, element] : assets.scenes()) AddStandIns(element, registry_);
}

Stage::~Stage() = default;

void Stage::Add(std::string_view item) {
    // The motion is cut off before the place, as it comes last: "Hero@1,2+Walk" gives "Walk", then
    // "1,2", and leaves "Hero".
    const std::string_view motion = CutAfter(item, '+');
    // A sprite's name may hold an @ too, but never a comma.
    const std::string place(item.find(',') == item.npos ? "" : CutAfter(item, '@'));
    Object& object = Make(item);
    // Shows the object even if it was built inactive.
    object.SetActive(true);
    // Without a place the object stays where it was built.
    if (!place.empty() && std::sscanf(place.c_str(), "%f,%f", &object.position.x, &object.position.y) != 2) {
        throw std::runtime_error(fmt::format("\"{}\" is not X,Y", place));
    }
    if (!motion.empty()) Play(object, motion);
}

Object& Stage::Make(std::string_view name) {
    const Assets& assets = engine_.assets();
    // A name shared by several kinds of asset means the template first, then the scene, then the
    // sprite.
    if (assets.FindTemplate(name)) return Instantiate(name);
    if (const Node* scene = assets.FindScene(name)) {
        Object& object = engine_.builder().Build(*scene, SceneRoot(), std::string(name));
        Scene::Wake(object);
        return object;
    }
    const Sprite* sprite = assets.sprites().Find(name);
    if (!sprite) throw std::runtime_error(fmt::format("no template, scene or sprite is called \"{}\"", name));
    Object& object = SceneRoot().AddChild(std::string(name));
    // A sprite is no object by itself, so a bare one is made to carry it.
    object.Add<SpriteRenderer>().sprite = sprite;
    return object;
}

float Stage::LongestClip() {
    float longest = 0;
    SceneRoot().ForEachDescendant([&](Object& object) {
        // Only the clip that a player holds at this moment counts, so motions must have been
        // started before.
        const Ref<ClipPlayer> player = object.TryGet<ClipPlayer>();
        if (player && player->clip()) longest = std::max(longest, player->clip()->length);
    });
    // With no clip to measure, one second gives the caller a span above zero.
    return longest > 0 ? longest : 1;
}

void Stage::Run(float seconds) {
    // Rounding up keeps each step at a sixtieth of a second or less: 0.04 seconds become 3 steps
    // of about 0.0133. For 0 or less no frame runs, and the division below is never reached.
    const int frames = int(std::ceil(seconds * FRAMES_PER_SECOND));
    for (int i = 0; i < frames; ++i) engine_.Frame(seconds / frames, {});
}

}  // namespace bm
