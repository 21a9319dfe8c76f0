/*
 * Checks that multiplying whole numbers stops at the range's ends instead of overflowing.
 */
#include "model/Amounts.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

constexpr Whole most = std::numeric_limits<Whole>::max();
constexpr Whole least = std::numeric_limits<Whole>::min();

TEST(Amounts, ProductsStopAtTheEndsOfTheRange) {
    struct Case {
        Whole a, b, product;
    };
    // Negating the least value would give one more than the greatest, so that product stops at the
    // greatest.
    for (const auto& [a, b, product] : {Case{4, 25, 100}, Case{-4, 25, -100}, Case{4, most, most},
                                        Case{-4, most, least}, Case{least, -1, most}, Case{most, 0, 0}})
        EXPECT_EQ(saturatingMultiply(a, b), product) << a << " × " << b;
}

} // namespace
} // namespace kestrel
