/*
 * Checks that a translation is looked up first and filled in one pass, so an argument reading
 * "{2}" is not replaced in turn, and placeholders without an argument stay.
 */
#include "core/Lang.h"

#include "engine/base/Json.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

TEST(Lang, TranslatesAndFillsInOnePass) {
    Lang::load("en", Json::Object{{"{1}的{2}", "{2} of {1}"}});
    EXPECT_EQ(_TEXT("{1}的{2}", "{2}", 0.5), "0.5 of {2}");
    EXPECT_EQ(_TEXT("{1}和{1}和{2}{", "50%"), "50%和50%和{2}{");
    EXPECT_EQ(_TEXT("{1}的{2}"), "{2} of {1}");
    EXPECT_EQ(_TEXT(""), "");
}

} // namespace
} // namespace kestrel
