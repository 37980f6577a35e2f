#pragma once

#include <filesystem>

#include "cast.h"
#include "engine/draw/painter.h"
#include "platform/gpu.h"
#include "stage.h"

namespace bm {

/// Photographs actors one at a time, each in a square frame.
class Studio {
public:
    /// Zoom 1 is the size in a 540×960 window.
    Studio(const Assets& assets, float zoom);

    Image Shoot(const Actor& actor, const std::string& state, float progress, Color ground,
                const std::string& label);

private:
    Camera camera_;
    float pixels_per_unit_;
    platform::Gpu gpu_;
    Painter painter_;
    Stage stage_;
};

/// Lays out shots of one size in rows, on the colour of the first one's corner.
Image Tiled(const std::vector<Image>& shots, int columns);
/// Makes the file's folder; throws if it cannot be written.
void Save(const Image& image, const std::filesystem::path& file);

}  // namespace bm
