#pragma once

#include <filesystem>

namespace bm {

class Bakery;

/// Bakes the scores and the effects' recipes, anew whenever the synthesiser's source below `code` changes
/// too.
void AddSoundJobs(Bakery& bakery, const std::filesystem::path& code);

}  // namespace bm
