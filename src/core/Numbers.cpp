/*
 * Turns text into numbers and back. The strict parsers return nothing for a text they cannot read
 * whole; the lenient toNumber and toWhole build on them and put 0, or the nearest limit, in place
 * of a failure.
 */
#include "core/Numbers.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kestrel {
namespace {

template <class Number>
std::optional<Number> parseAll(std::string_view text) {
    text = trim(text);
    // from_chars takes no leading plus, so one is dropped; "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
    if (failure != std::errc() || end != text.end())
        return std::nullopt;
    return number;
}

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parseAll<double>(text);
    // from_chars also accepts "inf" and "nan".
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<Whole> parseDigits(std::string_view text) {
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    Whole number = 0;
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
    if (failure != std::errc() || end != text.end())
        return std::nullopt;
    return number;
}

double toNumber(std::string_view text) {
    return parseNumber(text).value_or(0);
}

Whole toWhole(double number) {
    // 2 to the 63rd is exact as a double, while the largest Whole is not; from here up, llround
    // would be out of range.
    constexpr double limit = 0x1p63;
    if (!std::isfinite(number))
        return 0;
    if (std::abs(number) >= limit)
        return number > 0 ? std::numeric_limits<Whole>::max() : std::numeric_limits<Whole>::min();
    return std::llround(number);
}

Whole toWhole(std::string_view text) {
    // A double holds 53 bits, so "9007199254740993" would change its last digit on that route.
    // Texts such as "2.5", which gives 3, still take it.
    const auto exact = parseAll<Whole>(text);
    return exact ? *exact : toWhole(toNumber(text));
}

// Stops short of half the range, so that whatever a server sends, two of its numbers can be added or
// subtracted without an overflow.
int toInt(Whole number) {
    constexpr Whole largest = 1'000'000'000;
    return static_cast<int>(std::clamp(number, -largest, largest));
}

std::string numberText(double number) {
    // Negative zero equals 0 too and would otherwise print as "-0".
    return number == 0 ? "0" : fmt::format("{:.14g}", number);
}

} // namespace kestrel
