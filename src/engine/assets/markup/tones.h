#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace bm {

/// Whether the word is "shade", "light" or "dark".
bool IsTone(std::string_view word);
/// That tone of a colour, as "#rrggbb" or "#rrggbbaa".
std::string Toned(Color colour, std::string_view tone);

}  // namespace bm
