#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrel {

// Amounts that can grow large: gold, experience, counts, ids that the server hands out.
using Whole = std::int64_t;

// The finite number that a text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

// A count typed by the player: decimal digits only, no sign, point or exponent, and within 64 bits.
std::optional<Whole> parseDigits(std::string_view text);
// Lenient: whatever is not a finite number is 0.
double toNumber(std::string_view text);
// Lenient, and to the nearest whole number: halves away from zero, saturating.
Whole toWhole(double number);
Whole toWhole(std::string_view text);
int toInt(Whole number);

// Up to 14 significant digits: "10", "0.5".
std::string numberText(double number);

} // namespace kestrel
