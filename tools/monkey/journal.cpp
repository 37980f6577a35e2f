/*
 * Keeps the newest timed lines up to a fixed number, dropping the oldest as new ones come, and
 * prints them oldest first.
 */
#include "monkey/journal.h"

#include <fmt/core.h>

#include "platform/log.h"

namespace bm {

void Journal::Note(double seconds, std::string_view action) {
    lines_.push_back(fmt::format("{:10.3f}  {}", seconds, action));
    if (lines_.size() > length_) lines_.pop_front();
}

void Journal::Print() const {
    LogError("The last actions of " + title_ + ":");
    for (const std::string& line : lines_) LogError(line);
}

}  // namespace bm
