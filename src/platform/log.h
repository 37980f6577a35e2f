#pragma once

#include <string_view>

namespace bm {

void SetDebugLog(bool enabled);
/// One line on standard error, only when the debug log is switched on.
void LogDebug(std::string_view line);
/// One line on standard error, always. What cannot be written at once is lost: a log whose reader has gone or
/// stopped reading never stops the game.
void LogError(std::string_view line);

}  // namespace bm
