#include "engine/base/Error.h"
#include "tools/packer/tables/Tables.h"

#include <gmock/gmock.h>

namespace kestrel::packer {
namespace {

Json expand(std::string_view source, std::string_view language = "en") {
    const TemporaryFolder folder;
    writeFile(folder.path() / "test.table", source);
    return expandTables(folder.path(), language,
                        [](std::string_view text) { return fmt::format("<{}>", text); });
}

TEST(TableExpander, ExpandsLoopsFormulasAndBothLanguages) {
    constexpr std::string_view source = R"(# The table comes before its list.
table blades
  for metal in metals
  for level in 1..3
  where level <= metal.levels
  let weight = level / 2
  total = previous.total + weight * 25
  name : {metal.name} blade ~ {metal.name}剑

list metals
  levels | name
  2      | Iron +{level} ~ {level}级铁
  1      | Gold ~ 金
)";
    EXPECT_EQ(expand(source), Json::parse(R"({"blades": [{"total": "13", "name": "Iron +1 blade"},
        {"total": "38", "name": "Iron +2 blade"}, {"total": "51", "name": "Gold blade"}]})"));
    EXPECT_EQ(expand(source, "zh_TW").at("blades").at(1),
              Json::parse(R"({"total": "38", "name": "<2级铁剑>"})"));
}

TEST(TableExpander, BlamesAMistakeOnItsLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"  id = 1", "test.table:1: a heading must come first"},
        {"list a\n  x | y\n  1", "test.table:3: 1 cells for 2 columns"},
        {"list a\nlist a", "test.table:2: there is a list a already"},
        {"table t\n  id 1", "test.table:2: this is no step"},
        {"table t\n  copy missing", "test.table:2: there is no list missing"},
        {"table t\n  id = 1\n  size = idd", "test.table:3: there is no variable \"idd\""},
        {"record a\n  x | {r.x}\ntable t\n  for r in a\n  x : {r.x}", "test.table:5: a cell inserts itself"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { expand(mistake.first); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(mistake.second)));
}

} // namespace
} // namespace kestrel::packer
