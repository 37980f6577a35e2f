#pragma once

#include <string_view>

namespace bm {

/// Puts /dev/null in place of any standard stream that the program was started without. Otherwise the next
/// file it opens, such as the save folder's lock, takes that number: the log would be written into it, and
/// programs started from the game would be handed it.
void OpenMissingStandardStreams();

void SetDebugLog(bool enabled);
/// One line on standard error, only when the debug log is switched on.
void LogDebug(std::string_view line);
/// One line on standard error, always. What cannot be written at once is lost: a log whose reader has gone or
/// stopped reading never stops the game.
void LogError(std::string_view line);

}  // namespace bm
