/*
 * Checks that notices written as Lua-like calls are parsed as plain data, never run: anything
 * beyond the known calls and literals throws.
 */
#include "core/NoticeText.h"

#include "engine/base/Error.h"

namespace kestrel {

// Size 25 and black fill in for what is left out, and RTE2 adds an outline with defaults of its
// own. A decimal escape takes at most three digits, so \0659 is the letter A followed by a 9.
TEST(NoticeText, ReadsRuns) {
    const std::pair<std::string, std::vector<NoticeRun>> cases[] = {
        {" { } ", {}},
        {R"({RTE("公告")})", {{"公告", 25, {0, 0, 0}}}},
        {"{ RTE ( 'a' , 30 , any.name(1, 2, 3) ) ,\n RTE('b', nil, {4,5,6}), }",
         {{"a", 30, {1, 2, 3}}, {"b", 25, {4, 5, 6}}}},
        {R"x({RTE("\"}),\\\n\0659'")})x", {{"\"}),\\\nA9'"}}},
        {R"({RTE2("a")})", {{"a", 25, {0, 0, 0}, NoticeOutline{5, {21, 21, 21}, 255}}}},
        {R"({RTE2("a",9,rgb(1,2,3),2,rgba(4,5,6,7))})",
         {{"a", 9, {1, 2, 3}, NoticeOutline{2, {4, 5, 6}, 7}}}},
    };
    for (const auto& [written, runs] : cases)
        EXPECT_EQ(parseNoticeText(written), runs) << written;
}

TEST(NoticeText, RefusesWhatIsNotPlainData) {
    std::string manyRuns = "{";
    for (int run = 0; run < 1001; ++run)
        manyRuns += "RTE(''),";
    const std::string cases[] = {
        "{quit('now')}",
        "{RTE(secret)}",
        "{RTE('a'..'b')}",
        "{RTE('a')} quit()",
        "{RTE('a',1+1)}",
        "{RTE('a') RTE('b')}",
        "{RTE('a',0)}",
        "{RTE('a',1e9)}",
        "{RTE('a',9,rgb(256,0,0))}",
        "{RTE('\\256')}",
        manyRuns + "}",
        "{RTE('a',9,rgb(0,0,0),2)}",
        "{RTE('" + std::string(70'000, 'x') + "')}",
    };
    for (const std::string& written : cases)
        EXPECT_THROW(parseNoticeText(written), Error) << written.substr(0, 40);

    // The closing brace is the last character, so every shorter piece is unfinished and must
    // throw, wherever the cut falls.
    const std::string whole = R"({RTE2("a\65",9,rgb(1,2,3),2,{4,5,6,7}),})";
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(parseNoticeText(whole.substr(0, length)), Error) << length;
}

} // namespace kestrel
