/*
 * Checks the text tools of the packer: expressions in braces, the SVG templates built on them, and
 * the search for translatable literals in C++ source. Templates expand their loops and conditions
 * with the same variables and expressions that substitute takes. The key search is separate and
 * works on raw source text, so it has to tell strings from comments, characters and escapes by
 * itself.
 */
#include "engine/base/Error.h"
#include "tools/packer/art/SvgTemplate.h"
#include "tools/packer/text/SourceKeys.h"

namespace kestrel::packer {
namespace {

TEST(Expression, Evaluates) {
    const Variables variables{{"n", "7"}, {"kind", "wolf"}};
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2*3 - 8/2/2} {-(n-9)} {-1 % 4}", "5 2 3"},
        {"role_{n:3}_{n + 10000000}", "role_007_10000007"},
        {"{kind == 'wolf' && n >= 7 ? #fff : 0} {n < 7 || !n}", "#fff 0"},
        {"{sin(180)} {cos(60)} {-sin(0)}", "0 0.5 0"},
        {"{keys(0.75, 0, 10, 30)} {keys(1, 0, 10, 30)} {keys(-1, 5, 9)} {ease(0.25, 0, 32)}", "20 30 5 5"},
        {"{pick(4, 'a', 'b', 'c')}{pick(0, 'a', 'b', 'c')}", "ac"},
        {"{mix(#000, #ff0080, 0.5)} {lighten(#08f, 0)}", "#800040 #0088ff"},
        {"a {{ b }", "a { b }"},
    };
    // Division runs left to right, so 8/2/2 is 2, and -1 % 4 wraps to 3. The keys are evenly
    // spaced, which puts 0.75 halfway between 10 and 30. The ease is 3t² - 2t³: 0.15625 of 32 is
    // 5. pick counts from 1 and wraps, so 4 gives 'a' and 0 gives 'c'.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(substitute(text, variables), expected);
    for (const char* bad :
         {"{", "{}", "{n n}", "{kind + 1}", "{1/0}", "{keys(0, 1)}", "{darken('red', 1)}", "{(1}"})
        EXPECT_THROW(substitute(bad, variables), Error) << bad;
}

TEST(SvgTemplate, RunsNestedInstructions) {
    const SvgTemplate svg("<?param last=9 skip=2?><!-- {no} -->"
                          "<?for i in 1..{last}?><?if i != skip?>{i}<?else?>-<?end?><?end?>");
    // The passed last of 3 overrides the default 9, while skip keeps its 2. The comment disappears
    // along with its undefined {no}.
    EXPECT_EQ(svg.expand({{"last", "3"}}, {}), "1-3");
    for (const char* bad : {"<?for i in 1?>", "<?end?>", "<?if 1", "<?for i in 1?><?else?><?end?>"})
        EXPECT_THROW(SvgTemplate{bad}, Error) << bad;
}

TEST(SourceKeys, AreTheChineseLiterals) {
    const std::pair<const char*, Words> cases[] = {
        {"f(\"金\" /* \"注\" */\n \"币\", \"gold\", \"钻\"); // \"释\"", {"金币", "钻"}},
        {R"(f("一\n\"\\", "\u4e8c\x41\101"))", {"一\n\"\\", "二AA"}},
        {"f('\"', 1'000, \"甲\", '\\'', \"http://乙\")", {"甲", "http://乙"}},
        {"R\"x(生\\n)\")x\"", {"生\\n)\""}},
        {"_TEXT( \"{1}：{2}\", \"，\"); f(\"！\"); _TEXT(\"{1}\")", {"{1}：{2}"}},
        {"f(\"繁\"); // untranslated\nf(\"简\");", {"简"}},
    };
    // Adjacent literals join across comments and line breaks. A quote in a character, the
    // separator in 1'000 and // within a string must not mislead the scan, and )" does not end a
    // raw string that has a delimiter. Punctuation counts in the first argument of _TEXT but not
    // elsewhere.
    for (const auto& [source, expected] : cases) {
        Words found;
        for (const SourceKey& key : findSourceKeys(source))
            found.push_back(key.text);
        EXPECT_EQ(found, expected) << source;
    }
}

} // namespace
} // namespace kestrel::packer
