#pragma once

#include <optional>

#include "engine/draw/painter.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/window.h"
#include "platform/host.h"
#include "platform/preferences.h"

namespace bm {

class Engine;

/// The game in a window. It has no native side and counts as online, so every video offer works.
class Desktop final : public platform::Host {
public:
    /// Throws, with one line for the player, if the save, the display or an asset cannot be used.
    Desktop(const Assets& assets, std::filesystem::path data_folder, std::optional<platform::Size> size);

    /// Plays until the window is closed or the game quits. Throws, with one line for the player, if the farm
    /// as it was at the end could not be saved.
    void Run();

    Ticks Now() const override { return platform::SystemTicks(); }
    std::uint32_t Seed() const override;
    platform::Language SystemLanguage() const override;
    bool IsReachable() const override { return true; }
    const std::filesystem::path& DataFolder() const override { return data_folder_; }
    platform::Audio& audio() override { return mixer_; }
    platform::Preferences& preferences() override { return preferences_; }
    platform::NativeSide* native() override { return nullptr; }
    bool CaptureScreen(const std::filesystem::path& file) override;
    void OpenUrl(std::string_view url) override;
    /// A desktop has no share chooser; the picture stays in the data folder.
    void Share(std::string_view, const std::filesystem::path&) override {}

private:
    void FitCamera(Camera& camera);
    void RunFrame(Engine& engine, double seconds);
    void SleepWhileMinimised(Engine& engine);

    /// Builds everything aside before the window opens, so that a broken install is refused without one.
    struct AssetCheck {
        explicit AssetCheck(Desktop& desktop);
    };

    const Assets& assets_;
    std::filesystem::path data_folder_;
    platform::Preferences preferences_;
    AssetCheck asset_check_;
    platform::Window window_;
    platform::Mixer mixer_;
    Painter painter_;
};

}  // namespace bm
