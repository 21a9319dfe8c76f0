/*
 * Splits recipe lines into words and interprets the forms that words take: settings, loop values
 * and conditions. Words keep their expressions until a function here receives the variables, so
 * one line can give different results each time it runs. Options hands out finished settings and
 * reports one that was not asked for.
 */
#include "tools/packer/recipe/Words.h"

#include "engine/base/Error.h"

namespace kestrel::packer {
namespace {

std::pair<std::string, std::string_view> splitSetting(std::string_view word) {
    if (!isSetting(word))
        throw Error("expected name=value, not \"{}\"", word);
    const std::size_t equals = word.find('=');
    return {std::string(word.substr(0, equals)), word.substr(equals + 1)};
}

} // namespace

Words splitWords(std::string_view text) {
    Words words;
    bool inWord = false;
    bool quoted = false;
    bool braced = false;
    for (const char c : text) {
        if (!quoted && !braced && std::isspace(static_cast<unsigned char>(c)) != 0) {
            inWord = false;
            continue;
        }
        // The word is started before the quote is looked at, so "" makes an empty word. Quotes may
        // stand in the middle: name="a b" becomes the single word name=a b.
        if (!std::exchange(inWord, true))
            words.emplace_back();
        braced = c == '{' || (braced && c != '}');
        if (c == '"')
            quoted = !quoted;
        else
            words.back() += c;
    }
    if (quoted || braced)
        throw Error("a {} is not closed", quoted ? "quote" : "brace");
    return words;
}

// An equals sign inside an expression does not count: {a==b} is no setting, but x={a==b} is one
// named x.
bool isSetting(std::string_view word) {
    const std::size_t mark = word.find_first_of("={");
    return mark != std::string_view::npos && mark > 0 && word[mark] == '=';
}

Variables readSettings(WordSpan words, const Variables& variables) {
    Variables settings;
    for (const std::string& word : words) {
        const auto [name, value] = splitSetting(word);
        settings[name] = substitute(value, variables);
    }
    return settings;
}

void assign(WordSpan words, Variables& variables) {
    for (const std::string& word : words) {
        const auto [name, value] = splitSetting(word);
        variables.insert_or_assign(name, substitute(value, variables));
    }
}

// A default for a name that is already set is not evaluated, so it cannot fail.
void assignDefaults(WordSpan words, Variables& variables) {
    for (const std::string& word : words) {
        const auto [name, value] = splitSetting(word);
        if (!variables.contains(name))
            variables.emplace(name, substitute(value, variables));
    }
}

Variables overlaid(Variables variables, const Variables& settings) {
    for (const auto& [name, value] : settings)
        variables[name] = value;
    return variables;
}

Words loopValues(WordSpan words, const Variables& variables) {
    if (words.size() < 3 || words[1] != "in")
        throw Error("expected \"for NAME in VALUES\"");
    Words values;
    for (const std::string& word : words.subspan(2)) {
        // Substituting first lets an expression give an end, as in 1..{n}. Ends are rounded to
        // whole numbers, and 4..1 yields nothing. A value that starts with the dots stays a text.
        const std::string value = substitute(word, variables);
        const std::size_t dots = value.find("..");
        if (dots == std::string::npos || dots == 0) {
            values.push_back(value);
            continue;
        }
        const long last = std::lround(toNumber(value.substr(dots + 2)));
        for (long number = std::lround(toNumber(value.substr(0, dots))); number <= last; ++number)
            values.push_back(std::to_string(number));
    }
    return values;
}

bool holds(WordSpan words, const Variables& variables) {
    // Joins what splitWords took apart, so a bare condition may contain blanks.
    const std::string condition = fmt::format("{}", fmt::join(words, " "));
    return isTrue(condition.starts_with('{') ? substitute(condition, variables)
                                             : evaluate(condition, variables));
}

// Takes the setting out of the map, so a second request for the same name gets the fallback.
// refuseOthers belongs after all requests.
std::string Options::text(std::string_view name, std::string_view otherwise) {
    const auto found = settings_.find(name);
    return found == settings_.end() ? std::string(otherwise) : std::move(settings_.extract(found).mapped());
}

// A setting with an empty value counts as missing.
double Options::number(std::string_view name, double otherwise) {
    const std::string value = text(name);
    return value.empty() ? otherwise : toNumber(value);
}

void Options::refuseOthers() const {
    if (!settings_.empty())
        throw Error("there is no setting \"{}\"", settings_.begin()->first);
}

} // namespace kestrel::packer
