/*
 * Evaluates an expression straight off the front of a text, without building a tree. Each level of
 * precedence is a function that calls the next tighter one: comparison, sum, product, factor,
 * operand. They share the caller's `text` by reference and shorten it as they take tokens, so what
 * follows the expression is left for the caller.
 */
#include "engine/assets/Arithmetic.h"

#include "engine/core/Random.h"

#include <fmt/core.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <numbers>

namespace topsix {
namespace {

constexpr double degree = std::numbers::pi / 180;

/// Rounds away what keeps the cosine of a right angle from being 0.
double Tidy(double value) {
    return std::round(value * 1e12) / 1e12;
}

// The parenthesis belongs to the token, so a parameter whose name merely starts with `abs` is not
// taken for the function. Angles are in degrees: `cos(60)` gives 0.5.
const std::pair<std::string_view, double (*)(double)> functions[] = {
    {"abs(", [](double x) { return std::abs(x); }},
    {"floor(", [](double x) { return std::floor(x); }},
    {"sqrt(", [](double x) { return std::sqrt(x); }},
    {"sin(", [](double x) { return Tidy(std::sin(x * degree)); }},
    {"cos(", [](double x) { return Tidy(std::cos(x * degree)); }},
    {"noise(", [](double x) { return Random(std::bit_cast<std::uint64_t>(x + 0.0)).Double(); }},
};

struct Parser {
    std::string_view& text;
    const Parameters& parameters;
    const Node& place;

    // Leading spaces are dropped even when the token does not follow.
    bool Take(std::string_view token) {
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        if (!text.starts_with(token))
            return false;
        text.remove_prefix(token.size());
        return true;
    }

    double ComparisonUpTo(std::string_view end) {
        const double value = Comparison();
        if (!Take(end))
            place.Fail(fmt::format("expected an operator or \"{}\" before \"{}\" in {}", end, text, place.Text()));
        return value;
    }

    // Gives 1 or 0 when there is an operator. `<=` is tried before `<`, which would otherwise
    // match and leave the `=` behind. Comparisons do not chain: `(1 < 2 < 3)` fails at the second
    // `<`.
    double Comparison() {
        const double left = Sum();
        return Take("==")   ? left == Sum()
               : Take("!=") ? left != Sum()
               : Take("<=") ? left <= Sum()
               : Take(">=") ? left >= Sum()
               : Take("<")  ? left < Sum()
               : Take(">")  ? left > Sum()
                            : left;
    }

    // Works from left to right: `10 - 4 - 3` is 3.
    double Sum() {
        for (double value = Product();;) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take("*"))
                value *= Factor();
            else if (Take("/"))
                value /= Factor();
            else if (Take("%"))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor() {
        if (Take("-"))
            return -Factor();
        if (Take("("))
            return ComparisonUpTo(")");
        for (const auto& [opening, function] : functions)
            if (Take(opening))
                return function(ComparisonUpTo(")"));
        if (const bool lesser = Take("min("); lesser || Take("max(")) {
            const double first = ComparisonUpTo(",");
            return lesser ? std::min(first, ComparisonUpTo(")")) : std::max(first, ComparisonUpTo(")"));
        }
        return Operand();
    }

    double Operand() {
        if (!text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) {
            double number = 0;
            text = {std::from_chars(text.begin(), text.end(), number).ptr, text.end()};
            return number;
        }
        Take("$");
        const Node value = parameters.Take(text, place);
        // Null and `false` count as 0 and `true` as 1, so conditions can be used in sums.
        if (value.IsNull() || (value.IsScalar() && (value.Text() == "true" || value.Text() == "false")))
            return !value.IsNull() && value.AsBool();
        return value.AsNumber();
    }
};

} // namespace

double TakeArithmetic(std::string_view& text, const Parameters& parameters, const Node& place) {
    const double value = Parser{text, parameters, place}.Factor();
    // Catches what a division by 0 or the root of a negative number leaves in the result.
    if (!std::isfinite(value))
        place.Expected("arithmetic that gives a number");
    return value;
}

} // namespace topsix
