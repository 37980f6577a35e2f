/*
 * Gives the game a world whose clocks stand still until PassTime or ShiftClock moves them. The
 * store, the GPU and the painter are made at first use and then kept, though the store can be
 * closed and opened again on the same folder. Drawing takes the current scene through the painter
 * and reads the pixels back from the GPU.
 */
#include "playtest/virtual_host.h"

#include <cmath>
#include <cstdlib>

#include "app/asset_names.h"
#include "engine/assets/assets.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "platform/folders.h"
#include "platform/gpu.h"
#include "platform/png.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
    std::string name = fs::temp_directory_path() / "brindlemoor-XXXXXX";
    // mkdtemp creates the folder and writes its final name over the X's in place, hence the
    // mutable buffer.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    return name;
}

}  // namespace

const Assets& BakedAssets() {
    static const Assets assets(platform::AssetFolder(), GameAssetNames());
    return assets;
}

// The folder is chosen from `options_`, not from the parameter, which has been moved from by then.
VirtualHost::VirtualHost(HostOptions options, const Assets& assets)
    : options_(std::move(options)),
      assets_(assets),
      data_folder_(options_.data_folder.empty() ? MakeTemporaryFolder() : options_.data_folder),
      audio_(assets.SoundFiles()) {}

VirtualHost::~VirtualHost() {
    // Closing may still write to the folder, so it comes before the removal.
    CloseSave();
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor. A folder that the
    // caller named is left alone.
    if (options_.data_folder.empty()) fs::remove_all(data_folder_, ignored);
}

void VirtualHost::PassTime(double seconds) {
    steady_seconds_ += seconds;
    audio_.Advance(seconds);
}

void VirtualHost::ShiftClock(double seconds) { clock_shift_ += seconds; }

Ticks VirtualHost::Now() const {
    // In whole milliseconds, so that sixty frames make exactly a second despite the rounding in their sum.
    return options_.now + std::llround((steady_seconds_ + clock_shift_) * 1000) * (TICKS_PER_SECOND / 1000);
}

platform::Preferences& VirtualHost::preferences() {
    // After CloseSave this opens the store anew, so the next launch reads what was committed.
    if (!preferences_) preferences_.emplace(data_folder_);
    return *preferences_;
}

platform::Gpu& VirtualHost::gpu() {
    if (!gpu_) gpu_ = std::make_unique<platform::Gpu>(options_.size);
    return *gpu_;
}

Painter& VirtualHost::painter() {
    // The painter holds on to the GPU made here, which is declared before it and so is destroyed
    // after it.
    if (!painter_) painter_ = std::make_unique<Painter>(gpu(), assets_);
    return *painter_;
}

Image VirtualHost::Draw(Proof* proof) {
    painter().Paint(SceneRoot(), MainCamera(), proof);
    return gpu().ReadPixels();
}

bool VirtualHost::CaptureScreen(const fs::path& file) {
    // A blank capture still writes a file, of one pixel, and does not start the GPU.
    return platform::WritePng(options_.blank_captures ? Image(1, 1) : Draw(), file);
}

void VirtualHost::Share(std::string_view text, const fs::path& image) {
    shares.push_back({std::string(text), image});
}

}  // namespace bm
