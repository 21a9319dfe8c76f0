/*
 * Fills a printf-style text without handing it to printf, so a bad directive ends in an exception.
 * fill copies plain text and, at each percent sign, lets takeDirective parse and convert format
 * the next argument. The parsing helpers share one view by reference and cut what they have read
 * from its front, so the order of their calls is the grammar.
 */
#include "core/Format.h"

#include "core/Numbers.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <cmath>

namespace kestrel {

namespace {

constexpr int mostDigits = 2;
constexpr int defaultPrecision = 6;

struct Directive {
    std::string_view flags;
    std::size_t width = 0;
    std::optional<int> precision;
    char conversion = 0;

    bool has(char flag) const { return flags.find(flag) != std::string_view::npos; }
};

// A count of npos, as find returns when nothing matches, takes all that is left.
std::string_view take(std::string_view& rest, std::size_t count) {
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

int takeCount(std::string_view& rest) {
    const std::string_view digits = take(rest, rest.find_first_not_of("0123456789"));
    // Checked on the digits before they are converted: 99 passes, 100 throws.
    if (digits.size() > mostDigits)
        throw Error("a width or precision is too large");
    return toInt(toWhole(digits));
}

// `rest` begins after the percent sign.
Directive takeDirective(std::string_view& rest) {
    Directive directive;
    // Leading zeros go to the flags before the width is read: "%05d" gives the flag "0" and the
    // width 5.
    directive.flags = take(rest, rest.find_first_not_of("-+ 0"));
    directive.width = takeCount(rest);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        directive.precision = takeCount(rest);
    }
    if (rest.empty())
        throw Error("a directive is unfinished");
    directive.conversion = take(rest, 1).front();
    return directive;
}

double numberOf(const FormatArgument& argument) {
    if (const auto* whole = std::get_if<Whole>(&argument.value))
        return static_cast<double>(*whole);
    const auto* text = std::get_if<std::string_view>(&argument.value);
    const auto number = text ? parseNumber(*text) : std::get<double>(argument.value);
    // Infinity and NaN are refused here, before convert truncates or prints the number.
    if (!number || !std::isfinite(*number))
        throw Error("an argument is not a number");
    return *number;
}

std::string textOf(const FormatArgument& argument) {
    if (const auto* whole = std::get_if<Whole>(&argument.value))
        return std::to_string(*whole);
    if (const auto* number = std::get_if<double>(&argument.value))
        return numberText(*number);
    return std::string(std::get<std::string_view>(argument.value));
}

std::string padded(const std::string& text, const Directive& directive) {
    // The width counts characters, not bytes. The minimum keeps the unsigned subtraction from
    // wrapping when the text is wider than the directive.
    const std::string blanks(directive.width - std::min(directive.width, countCharacters(text)), ' ');
    return directive.has('-') ? text + blanks : blanks + text;
}

std::string signedAndPadded(std::string digits, const Directive& directive, std::size_t leastDigits = 0) {
    std::string sign = directive.has('+') ? "+" : directive.has(' ') ? " " : "";
    // The sign is split off so that zeros land behind it: -7 under "%05d" becomes "-" and "7", is
    // filled to four digits and gives "-0007".
    if (digits.starts_with('-')) {
        sign = "-";
        digits.erase(0, 1);
    }
    // A precision above zero overrides the zero flag: 7 under "%05.3d" becomes "007", and blanks
    // make up the rest of the width.
    if (leastDigits == 0 && directive.has('0') && !directive.has('-') && directive.width > sign.size())
        leastDigits = directive.width - sign.size();
    return padded(fmt::format("{}{:0>{}}", sign, digits, leastDigits), directive);
}

std::string convert(const Directive& directive, const FormatArgument& argument) {
    const int decimals = directive.precision.value_or(defaultPrecision);
    switch (directive.conversion) {
    case 'd':
    case 'i': {
        const auto* exact = std::get_if<Whole>(&argument.value);
        // An integer argument skips the detour through double, which would lose digits beyond
        // 2^53. Other numbers drop their fraction towards zero, so -2.9 gives -2.
        const Whole whole = exact ? *exact : toWhole(std::trunc(numberOf(argument)));
        return signedAndPadded(std::to_string(whole), directive, directive.precision.value_or(0));
    }
    case 'f':
        return signedAndPadded(fmt::format("{:.{}f}", numberOf(argument), decimals), directive);
    case 'g':
        return signedAndPadded(fmt::format("{:.{}g}", numberOf(argument), decimals), directive);
    case 's':
        // The cut is made on decoded text, so it cannot split a character of several bytes.
        if (directive.precision)
            return padded(encodeUtf8(decodeUtf8(textOf(argument)).substr(0, *directive.precision)),
                          directive);
        return padded(textOf(argument), directive);
    default:
        throw Error("a directive is unknown");
    }
}

std::string fill(std::string_view rest, std::span<const FormatArgument> arguments) {
    std::string result;
    auto next = arguments.begin();
    while (true) {
        result += take(rest, rest.find('%'));
        // Nothing left to take means that no percent sign was found and the text is complete.
        if (take(rest, 1).empty())
            return result;
        // A doubled percent sign uses up no argument: "%d%%" with 5 gives "5%".
        if (rest.starts_with('%'))
            result += take(rest, 1);
        else if (next == arguments.end())
            throw Error("an argument is missing");
        else
            result += convert(takeDirective(rest), *next++);
    }
}

} // namespace

std::string checkedFormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    try {
        // The inner errors do not name the text, so it is added here for whoever must find the
        // faulty entry.
        return fill(format, arguments);
    } catch (const Error& failure) {
        throw Error("Cannot fill \"{}\": {}", format, failure.what());
    }
}

} // namespace kestrel
