/*
 * Checks the lenient reading of server replies: numbers may come as text, lists count from 1, and
 * an absent part gives another absent part instead of an error. Text that is not JSON still
 * throws.
 */
#include "core/Value.h"

#include "core/ReplyReader.h"

#include "engine/base/Error.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

namespace kestrel {
namespace {

TEST(Value, ReadsNumbersLeniently) {
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The number 9007199254740993
    // is one that a double can't hold, so as text it must be read without passing through one.
    const struct {
        const char* json;
        Whole whole;
        const char* text;
    } cases[] = {
        {"12", 12, "12"},
        {R"(" 12 ")", 12, " 12 "},
        {"2.5", 3, "2.5"},
        {R"("-2.5")", -3, "-2.5"},
        {"0.30000000000000004", 0, "0.3"},
        {R"("9007199254740993")", 9007199254740993, "9007199254740993"},
        {"1e300", std::numeric_limits<Whole>::max(), "1e+300"},
        {R"("inf")", 0, "inf"},
        {R"("12 apples")", 0, "12 apples"},
        {"null", 0, ""},
        {"[7]", 0, ""},
    };
    for (const auto& [json, whole, text] : cases) {
        EXPECT_EQ(Value::parse(json).whole(), whole) << json;
        EXPECT_EQ(Value::parse(json).text(), text) << json;
    }
}

// The limit is one thousand million either way: two such values add up to 2'000'000'000, which
// still fits an int of 32 bits.
TEST(Value, IntegersStopWhereTwoCanStillBeAdded) {
    const std::pair<const char*, int> cases[] = {
        {"999999999", 999'999'999}, {"2147483647", 1'000'000'000}, {"-1e300", -1'000'000'000}};
    for (const auto& [json, integer] : cases)
        EXPECT_EQ(Value::parse(json).integer(), integer) << json;
}

TEST(Value, CountsFromOneAndTellsAbsentFromZero) {
    const Value reply = Value::parse(R"([1, {"bag": "0"}, {}, {"2": "b"}])");
    // The first entry is the status. "0" counts as present, and an object with the key "2" answers
    // to the index 2 just as a list does.
    EXPECT_TRUE(reply.succeeded());
    EXPECT_TRUE(reply[2]["bag"].present());
    EXPECT_FALSE(reply[2]["other"].present());
    EXPECT_FALSE(reply[0].present());
    EXPECT_FALSE(reply[9][1]["deep"].present());
    EXPECT_TRUE(reply[3].list().empty());
    EXPECT_EQ(reply[4][2].text(), "b");
}

TEST(Value, RefusesMalformedAndBottomlessText) {
    EXPECT_THROW(Value::parse("[1,"), Error);
    EXPECT_THROW(Value::parse(std::string(100'000, '[')), Error);
}

// A reader of one part, as `reply[2]` is, is gone at the end of its line: what its caller keeps of the part
// stays, though other readers have come and gone since.
TEST(ReplyReader, WhatIsKeptOfAPartOutlivesThePartsOwnReader) {
    const ReplyReader reply("getHonorShop", Value::parse(R"([1, {"goods": "5,6"}, {"reset": 2}, 4])"));
    static_assert(std::is_same_v<decltype(reply[2].table()), Value>, "a part's own reader hands out a copy");
    static_assert(std::is_same_v<decltype(reply[2].lenient()), Value>);
    // A returned copy bound to a const reference lives as long as that reference. A returned
    // reference would get no such extension and would dangle once the part's reader is gone.
    const Value& offer = reply[2].table();
    const Value& rest = reply[3].lenient();
    EXPECT_EQ(reply[4].whole(), 4);
    EXPECT_EQ(offer["goods"].text(), "5,6");
    EXPECT_EQ(rest["reset"].whole(), 2);
}

} // namespace
} // namespace kestrel
