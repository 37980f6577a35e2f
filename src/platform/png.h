#pragma once

#include <filesystem>

#include "platform/image.h"

namespace bm::platform {

/// Keeps the alpha channel. False if the file could not be written.
bool WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace bm::platform
