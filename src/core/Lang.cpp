/*
 * Keeps one translation table and its language code for the whole program; load replaces both, and
 * the lookups read them.
 */
#include "core/Lang.h"

#include "engine/base/Json.h"

#include <charconv>
#include <map>

namespace kestrel {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

std::string currentCode;
Table currentTable;

} // namespace

void Lang::load(std::string code, const Json& table) {
    // Filled aside first, so that an exception on the way leaves the old table and code in force.
    Table loaded;
    for (const auto& [key, text] : table.object())
        loaded.emplace(key, text.string());
    currentTable = std::move(loaded);
    currentCode = std::move(code);
}

// The result points into the table or at the caller's key, so it must not be kept across a load.
std::string_view Lang::translate(std::string_view key) {
    const auto found = currentTable.find(key);
    return found == currentTable.end() ? key : std::string_view(found->second);
}

std::string Lang::fill(std::string_view text, std::span<const Argument> arguments) {
    std::string filled;
    for (std::size_t brace = text.find('{'); brace != std::string_view::npos; brace = text.find('{')) {
        filled += text.substr(0, brace);
        text.remove_prefix(brace + 1);

        // Stays 0 when no number can be read, which the test below refuses.
        std::size_t number = 0;
        const char* end = std::from_chars(text.begin(), text.end(), number).ptr;
        if (end != text.end() && *end == '}' && number >= 1 && number <= arguments.size()) {
            filled += arguments[number - 1].text;
            text = {end + 1, text.end()};
        } else {
            // Only the brace is copied and the scan goes on behind it: "{x{1}" with "a" gives
            // "{xa".
            filled += '{';
        }
    }
    return filled += text;
}

const std::string& languageType() {
    return currentCode;
}

bool islanguageType(std::string_view code) {
    return code == "en" || code == "zh_TW";
}

std::string_view shownLanguage(std::string_view code) {
    return code == "zh_TW" ? "zh_TW" : "en";
}

} // namespace kestrel
