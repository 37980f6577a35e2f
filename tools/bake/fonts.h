#pragma once

#include "bakery.h"

namespace bm {

/// Cuts the system's fonts down to the characters that occur in the assets and below `code`.
void AddFontJobs(Bakery& bakery, const std::filesystem::path& code);

}  // namespace bm
