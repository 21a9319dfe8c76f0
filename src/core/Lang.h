#pragma once

#include "core/Numbers.h"

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kestrel {

class Json;

// The translation table in force: simplified-Chinese source text to the text that is shown.
namespace Lang {

// `table` is an object of texts. The code may be any text; it is sent to the server as it is.
void load(std::string code, const Json& table);

// The text in the current language; the key itself when the table lacks it.
std::string_view translate(std::string_view key);

// One value for a placeholder.
struct Argument {
    std::string text;

    Argument(std::string value) : text(std::move(value)) {}
    Argument(std::string_view value) : text(value) {}
    Argument(const char* value) : text(value) {}
    Argument(double value) : text(numberText(value)) {}
    template <std::integral Number>
    Argument(Number value) : text(std::to_string(value)) {}
};

// Replaces "{1}", "{2}", ... in one pass, so that arguments stay literal.
std::string fill(std::string_view text, std::span<const Argument> arguments);
inline std::string fill(std::string_view text, std::initializer_list<Argument> arguments) {
    return fill(text, std::span(arguments.begin(), arguments.size()));
}

} // namespace Lang

// The stored language code: "en" or "zh_TW" once chosen, "" before.
const std::string& languageType();
bool islanguageType(std::string_view code);
// The language whose texts and data a code shows: English for any code that is not supported.
std::string_view shownLanguage(std::string_view code);

template <class... Args>
std::string _TEXT(std::string_view key, const Args&... arguments) {
    return Lang::fill(Lang::translate(key), {Lang::Argument(arguments)...});
}

} // namespace kestrel
