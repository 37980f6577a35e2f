/*
 * Computes an arithmetic expression by recursive descent and returns the result as text. `Sum`
 * calls `Product`, which calls `Factor`, which returns to `Sum` for parentheses, so the nesting of
 * the calls gives the precedence. All of them consume `rest` from the front.
 */
#include "engine/assets/markup/arithmetic.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace bm {
namespace {

struct Calculator {
    std::string_view expression;
    const Node& place;
    std::string_view rest = expression;

    [[noreturn]] void Fail() const { place.Fail(fmt::format("cannot compute '{}'", expression)); }

    // Drops blanks even if the token does not match; otherwise `rest` stays as it is, so callers
    // can try one token after another.
    bool Take(std::string_view token) {
        rest = Trim(rest);
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    double Factor() {
        if (Take("-")) return -Factor();
        if (Take("+")) return Factor();
        if (Take("(")) {
            const double inner = Sum();
            if (!Take(")")) Fail();
            return inner;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(rest.begin(), rest.end(), number);
        if (error != std::errc()) Fail();
        rest = {end, rest.end()};
        return number;
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take("*")) {
                value *= Factor();
            } else if (Take("//")) {
                // Tried before "/", which would otherwise take the first slash of "7//2" and leave
                // `Factor` to fail on the second.
                value = std::floor(value / Factor());
            } else if (Take("/")) {
                value /= Factor();
            } else if (Take("%")) {
                const double divisor = Factor();
                // The result takes the sign of the divisor: -7 % 3 is -7 - 3 * -3 = 2.
                value -= divisor * std::floor(value / divisor);
            } else {
                return value;
            }
        }
    }

    double Sum() {
        for (double value = Product();;) {
            if (Take("+")) {
                value += Product();
            } else if (Take("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }
};

}  // namespace

std::string Compute(std::string_view expression, const Node& place) {
    Calculator calculator{expression, place};
    const double value = calculator.Sum();
    // Text left over, as in "2 3", is an error, and so is a division by zero that makes the result
    // infinite or not a number.
    if (!calculator.rest.empty() || !std::isfinite(value)) calculator.Fail();
    // Rounding hides binary fractions, so that results compare as text; adding zero turns -0 into 0.
    constexpr double PRECISION = 1e6;
    // So 0.1 + 0.2 gives "0.3".
    return fmt::format("{}", std::round(value * PRECISION) / PRECISION + 0.0);
}

}  // namespace bm
