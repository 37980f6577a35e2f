#pragma once

#include <optional>
#include <string_view>

namespace bm {

/// A line of the table.
struct Figure {
    std::string_view name;
    std::string_view unit;
    double value;
    std::optional<double> floor;  ///< What the same costs with no game behind it.
    std::optional<double> limit;
    int decimals = 0;
};

void PrintHeading(std::string_view title);
/// False if the figure is over its limit.
bool Print(const Figure& figure);

}  // namespace bm
