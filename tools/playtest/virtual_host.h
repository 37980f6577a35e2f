#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/image.h"
#include "platform/preferences.h"
#include "platform/size.h"
#include "playtest/scripted_native.h"
#include "playtest/virtual_audio.h"

namespace bm {

class Assets;
class Painter;
struct Proof;
namespace platform {
class Gpu;
}

/// The assets beside this executable, read once for the whole process.
const Assets& BakedAssets();

struct HostOptions {
    std::uint32_t seed = 1;
    platform::Size size{540, 960};
    platform::Language language = platform::Language::ENGLISH;
    Ticks now = ToTicks({2026, 3, 2, 10, 35, 0});
    std::filesystem::path data_folder;  ///< Empty for a temporary one, which goes with the host.
    bool native = false;
    bool blank_captures = false;  ///< Spares the time and memory that drawing takes.
};

/// A world for the game in which time passes only when told to, and nothing is seen, heard or opened.
class VirtualHost final : public platform::Host {
public:
    struct Shared {
        std::string text;
        std::filesystem::path image;
    };

    explicit VirtualHost(HostOptions options = {}, const Assets& assets = BakedAssets());
    ~VirtualHost() override;

    // What the game has asked for. Whoever reads them may clear them.
    std::vector<std::string> urls;
    std::vector<Shared> shares;

    const HostOptions& options() const { return options_; }
    const Assets& assets() const { return assets_; }
    ScriptedNative& scripted_native() { return native_; }

    /// Moves the wall clock, the steady clock and the sounds.
    void PassTime(double seconds);
    /// Moves only the wall clock.
    void ShiftClock(double seconds);
    double SteadySeconds() const { return steady_seconds_; }

    /// Commits the store, unless abandoned, and lets go of its files until it is next used.
    void CloseSave() { preferences_.reset(); }

    // Starting the GPU is slow, so it waits until one of these is called.
    platform::Gpu& gpu();
    Painter& painter();
    /// The running engine's scene, with a record of what was drawn if a proof is given.
    Image Draw(Proof* proof = nullptr);

    Ticks Now() const override;
    std::uint32_t Seed() const override { return options_.seed; }
    platform::Language SystemLanguage() const override { return options_.language; }
    bool IsReachable() const override { return native_.behaviour != ScriptedNative::Behaviour::OFFLINE; }
    const std::filesystem::path& DataFolder() const override { return data_folder_; }
    VirtualAudio& audio() override { return audio_; }
    platform::Preferences& preferences() override;
    platform::NativeSide* native() override { return options_.native ? &native_ : nullptr; }
    bool CaptureScreen(const std::filesystem::path& file) override;
    void OpenUrl(std::string_view url) override { urls.emplace_back(url); }
    void Share(std::string_view text, const std::filesystem::path& image) override;

private:
    HostOptions options_;
    const Assets& assets_;
    std::filesystem::path data_folder_;
    double steady_seconds_ = 0;
    double clock_shift_ = 0;
    VirtualAudio audio_;
    ScriptedNative native_;
    std::optional<platform::Preferences> preferences_;
    std::unique_ptr<platform::Gpu> gpu_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace bm
