/*
 * Writes JSON as table-constructor text by mutual recursion: serializeTable writes braces and
 * keys, valueText each value, calling back for nested tables. [7,[8]] becomes {[1] = 7,[2] = {[1]
 * = 8,},} with a line break after the inner table's comma.
 */
#include "core/SerializeTable.h"

#include "core/Numbers.h"
#include "engine/base/Json.h"

#include <fmt/format.h>

#include <cmath>

namespace kestrel {

namespace {

bool isTable(const Json& value) {
    return value.isArray() || value.isObject();
}

std::string quotedText(std::string_view text) {
    std::string written = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\')
            written += {'\\', letter};
        else if (letter == '\n')
            written += "\\n";
        else if (static_cast<unsigned char>(letter) < ' ')
            written += fmt::format("\\{:03}", static_cast<int>(letter));
        else
            written += letter;
    }
    return written + '"';
}

std::string valueText(const Json& value) {
    // Whole numbers come first because numberText would round them to 14 digits.
    if (value.isWhole())
        return std::to_string(value.whole());
    if (value.isNumber() && std::isfinite(value.number()))
        return numberText(value.number());
    if (value.isString())
        return quotedText(value.string());
    return isTable(value) ? serializeTable(value) : "nil";
}

} // namespace

std::string serializeTable(const Json& table) {
    std::string written = "{";
    if (table.isArray()) {
        int position = 0;
        for (const Json& value : table.array())
            written += fmt::format("[{}] = {},{}", ++position, valueText(value), isTable(value) ? "\n" : "");
    } else {
        for (const auto& [key, value] : table.object())
            written += fmt::format("[{}] = {},", quotedText(key), valueText(value));
    }
    return written + '}';
}

} // namespace kestrel
