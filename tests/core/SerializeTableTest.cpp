/*
 * Checks how JSON is written as Lua table text, where list items get keys from 1, and true and
 * null both become nil.
 */
#include "core/SerializeTable.h"

#include "engine/base/Json.h"

namespace kestrel {

TEST(SerializeTable, WritesEveryKindOfValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "{}"},
        {"[5, 0.5, true, null]", "{[1] = 5,[2] = 0.5,[3] = nil,[4] = nil,}"},
        {R"({"rows": [{"a": "b"}]})", "{[\"rows\"] = {[1] = {[\"a\"] = \"b\",},\n},}"},
        {R"({"\"": "\\\n\u00001中"})", R"({["\""] = "\\\n\0001中",})"},
    };
    for (const auto& [json, written] : cases)
        EXPECT_EQ(serializeTable(Json::parse(json)), written);
}

} // namespace kestrel
