#include "app/desktop.h"

#include <chrono>

#include <fmt/core.h>

#include "app/components.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "platform/desktop/system.h"
#include "platform/log.h"
#include "platform/png.h"

namespace bm {
namespace {

/// The name of the desktop entry.
constexpr const char* APPLICATION_ID = "local.brindlemoor.Brindlemoor";

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Image WindowIcon(const Assets& assets) {
    constexpr std::string_view NAME = "app/icon/sheep";
    const Sprite* icon = assets.sprites().Find(NAME);
    if (!icon)
        throw AssetError(fmt::format("{}: no sprite is called \"{}\"", assets.folder().string(), NAME));
    return assets.sprites().Decode(*icon, 1);
}

}  // namespace

Desktop::AssetCheck::AssetCheck(Desktop& desktop) {
    Engine(desktop, desktop.assets_, GameComponents()).CheckAssets();
}

Desktop::Desktop(const Assets& assets, std::filesystem::path data_folder, std::optional<platform::Size> size)
    : assets_(assets),
      data_folder_(std::move(data_folder)),
      preferences_(data_folder_),
      asset_check_(*this),
      window_("Brindlemoor", APPLICATION_ID, size, WindowIcon(assets)),
      mixer_(assets.SoundFiles()),
      painter_(window_.gpu(), assets) {}

void Desktop::Run() {
    Engine engine(*this, assets_, GameComponents());
    FitCamera(engine.camera());
    engine.LoadScene("game");

    double last_frame = SteadySeconds();
    for (bool is_first = true; engine.IsRunning(); is_first = false) {
        window_.PollEvents();
        if (window_.IsMinimised()) SleepWhileMinimised(engine);
        if (window_.IsClosed()) break;

        const double now = SteadySeconds();
        RunFrame(engine, now - std::exchange(last_frame, now));
        preferences_.CommitIfDue(now);
        painter_.Paint(engine.scene().root(), engine.camera());
        window_.Present();
        if (is_first) LogDebug("[FIRST FRAME]");
    }
    engine.Quit();

    // The quit save has just been tried, unless a fault in the quit stopped it first; then it is made here,
    // and not as the store closes, where its failure would go unheard. A farm that it could not put on disk
    // ends the program as a failure.
    preferences_.Flush();
    if (const std::string failure = preferences_.failure(); !failure.empty()) {
        // Another try as the store closes could only fail in silence, or succeed after this line.
        preferences_.Abandon();
        throw platform::SaveError(
            fmt::format("The farm's latest changes are not on disk, as saving in {} failed: {}.",
                        data_folder_.string(), failure));
    }
}

void Desktop::FitCamera(Camera& camera) {
    const auto [width, height] = window_.gpu().OutputSize();
    camera.window_size = {width, height};
}

void Desktop::RunFrame(Engine& engine, double seconds) {
    Camera& camera = engine.camera();
    FitCamera(camera);
    const platform::Controls controls = window_.NextControls();
    engine.Frame(seconds, {.pointer_down = controls.pointer_down,
                           .pointer = camera.WindowToWorld(Vec2(controls.x, controls.y) * camera.window_size),
                           .back_released = controls.back_released});
}

void Desktop::SleepWhileMinimised(Engine& engine) {
    engine.Pause(true);
    preferences_.Flush();
    mixer_.SetPaused(true);
    while (window_.IsMinimised() && !window_.IsClosed()) window_.SleepUntilEvent();
    if (window_.IsClosed()) return;
    mixer_.SetPaused(false);
    engine.Pause(false);
}

std::uint32_t Desktop::Seed() const { return std::random_device()(); }

platform::Language Desktop::SystemLanguage() const { return platform::UserLanguage(); }

bool Desktop::CaptureScreen(const std::filesystem::path& file) {
    painter_.Paint(SceneRoot(), MainCamera());
    return platform::WritePng(window_.gpu().ReadPixels(), file);
}

void Desktop::OpenUrl(std::string_view url) {
    // An address that the build was not given is empty.
    if (!url.empty() && !platform::OpenInBrowser(url)) LogError(fmt::format("Cannot open \"{}\".", url));
}

}  // namespace bm
