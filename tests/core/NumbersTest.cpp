/*
 * Checks that text counts as a number only if it is all ASCII digits and fits 64 signed bits:
 * 9223372036854775807 is read, one more gives nothing instead of wrapping round.
 */
#include "core/Numbers.h"

namespace kestrel {

TEST(Numbers, TypedCountsAreDigitsWithin64Bits) {
    const std::pair<std::string_view, std::optional<Whole>> cases[] = {
        {"2000", 2000},
        {"007", 7},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
        {"9e9", std::nullopt},
        {"1.5", std::nullopt},
        {"-3", std::nullopt},
        {"+3", std::nullopt},
        {" 12", std::nullopt},
        {"１２", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseDigits(text), expected) << text;
}

} // namespace kestrel
