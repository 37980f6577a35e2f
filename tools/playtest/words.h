#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace bm {

std::optional<long double> ParseNumber(std::string_view text);

/// A line of a script, taken from left to right. What is missing or malformed throws `std::runtime_error`.
class Words {
public:
    /// Drops the comment.
    explicit Words(std::string_view line);

    bool AtEnd() const { return rest_.empty(); }
    void RequireEnd() const;

    std::string_view Peek() const { return rest_.substr(0, rest_.find_first_of(" \t")); }
    std::string_view Word();
    std::string_view Rest();
    /// Everything before the next comparison, so that a path may hold spaces.
    std::string_view UpToComparison();
    double Number();
    double Seconds();
    Vec2 Point();
    /// The rest of the line: an integer, a "text" with \n, \" and \\, or a stamp such as now-600.
    platform::Preferences::Value Value(Ticks now);

private:
    std::string_view Take(std::size_t count);

    std::string_view rest_;
};

}  // namespace bm
