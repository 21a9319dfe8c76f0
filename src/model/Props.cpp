/*
 * Reads attribute texts into tables. readPairs splits a text, and its callers either add up or
 * overwrite the values of a repeated id.
 */
#include "model/Props.h"

#include "core/Numbers.h"
#include "engine/base/Strings.h"

namespace kestrel {
namespace {

std::vector<std::pair<int, double>> readPairs(std::string_view text) {
    std::vector<std::pair<int, double>> pairs;
    for (const std::string& pair : split(text, ',')) {
        std::vector<std::string> halves = split(pair, '|');
        // Makes both halves exist before they are read, and drops whatever follows a second "|".
        halves.resize(2);
        pairs.emplace_back(toInt(toWhole(halves[0])), toNumber(halves[1]));
    }
    return pairs;
}

} // namespace

PropTable parseProps(std::string_view text) {
    PropTable table;
    equipPropsToTable(table, text);
    return table;
}

void equipPropsToTable(PropTable& target, std::string_view text) {
    for (const auto& [id, value] : readPairs(text))
        target[id] += value;
}

// For "10|5,10|7" this gives 7, where parseProps gives 12.
PropTable parsePropsKeepingLast(std::string_view text) {
    PropTable table;
    for (const auto& [id, value] : readPairs(text))
        table[id] = value;
    return table;
}

} // namespace kestrel
