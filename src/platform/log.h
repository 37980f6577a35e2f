#pragma once

#include <string_view>

namespace bm {

void SetDebugLog(bool enabled);
/// One line on standard error, only when the debug log is switched on.
void LogDebug(std::string_view line);
/// One line on standard error, always. A line that cannot be written is lost, and never stops the game.
void LogError(std::string_view line);

}  // namespace bm
