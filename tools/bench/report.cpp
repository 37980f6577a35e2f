/*
 * Prints headings and figures through one row format, so that their columns line up.
 */
#include "bench/report.h"

#include <fmt/core.h>

namespace bm {
namespace {

constexpr std::string_view ROW = "{:<50}{:>11}{:>11}{:>11}  {}\n";

}  // namespace

void PrintHeading(std::string_view title) {
    fmt::print("\n");
    fmt::print(ROW, title, "measured", "floor", "limit", "");
}

bool Print(const Figure& figure) {
    // A missing number leaves its cell blank but keeps its column. With one decimal, 12.5 and "ms"
    // give "12.5 ms".
    const auto cell = [&](std::optional<double> number) {
        return number ? fmt::format("{:.{}f} {:<2}", *number, figure.decimals, figure.unit) : "";
    };
    // A value equal to its limit passes, and so does a figure without one.
    const bool within = !figure.limit || figure.value <= *figure.limit;
    const char* verdict = !figure.limit ? "" : within ? "ok" : "OVER";
    fmt::print(ROW, fmt::format("  {}", figure.name), cell(figure.value), cell(figure.floor),
               cell(figure.limit), verdict);
    std::fflush(stdout);
    return within;
}

}  // namespace bm
