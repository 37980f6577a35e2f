#pragma once

#include <filesystem>

namespace bm {

/// Plays an ABC score on the instrument bank and writes it as an Ogg file that loops without a gap.
void BakeMusic(const std::filesystem::path& score, const std::filesystem::path& ogg);

}  // namespace bm
