/*
 * Implements the functions that expressions may call. callFunction first tries those that take
 * colours or arbitrary text, then looks the name up in a table of functions on numbers, converts
 * every argument and turns the result back into text. An unknown name and too few arguments end in
 * the same error.
 */
#include "tools/packer/recipe/Functions.h"

#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "tools/packer/recipe/Expression.h"

#include <charconv>
#include <numbers>

namespace kestrel::packer {
namespace {

using Numbers = std::vector<double>;

constexpr double radiansPerDegree = std::numbers::pi / 180;

double smoothStep(double share) {
    return share * share * (3 - 2 * share);
}

// The first number is the time; the others are values spread evenly from time 0 to time 1.
double keyframes(const Numbers& numbers, bool eased) {
    // Needs at least two values after the time, which the table's minimum of three arguments
    // ensures. keys(0.75, 0, 10, 20) has two spans and position 1.5, so span 1 and share 0.5,
    // which gives 15.
    const std::size_t spans = numbers.size() - 2;
    const double position = std::clamp(numbers[0], 0.0, 1.0) * static_cast<double>(spans);
    // At time 1 the position equals the number of spans; the cap keeps it in the last span, with
    // share 1, so that numbers[span + 2] exists.
    const std::size_t span = std::min(static_cast<std::size_t>(position), spans - 1);
    const double share = position - static_cast<double>(span);
    return std::lerp(numbers[span + 1], numbers[span + 2], eased ? smoothStep(share) : share);
}

// Each seed is added to the state that the seeds before it left. Seeds count in thousandths, so 1
// and 1.0004 are the same.
double seededRandom(const Numbers& seeds) {
    std::uint64_t state = 0;
    for (const double seed : seeds)
        state = Random(state + static_cast<std::uint64_t>(std::llround(seed * 1000))).next();
    return Random(state).unit();
}

// A whole number of at most three significant digits.
double nice(const Numbers& numbers) {
    // Adding 1 keeps the logarithm finite for 0. For 12345 there are 5 digits, the unit is 100 and
    // the result 12300.
    const double digits = std::ceil(std::log10(std::abs(numbers[0]) + 1));
    const double unit = std::pow(10, std::max(0.0, digits - 3));
    return std::round(numbers[0] / unit) * unit;
}

struct NumberFunction {
    std::string_view name;
    std::size_t fewestArguments;
    double (*apply)(const Numbers&);
};

// fewestArguments keeps the indexing in each function within bounds; further arguments are
// accepted. In clamp the upper bound wins if the bounds cross: clamp(5, 10, 3) is 3.
constexpr NumberFunction numberFunctions[] = {
    {"sin", 1, [](const Numbers& n) { return std::sin(n[0] * radiansPerDegree); }},
    {"cos", 1, [](const Numbers& n) { return std::cos(n[0] * radiansPerDegree); }},
    {"abs", 1, [](const Numbers& n) { return std::abs(n[0]); }},
    {"floor", 1, [](const Numbers& n) { return std::floor(n[0]); }},
    {"round", 1, [](const Numbers& n) { return std::round(n[0]); }},
    {"sqrt", 1, [](const Numbers& n) { return std::sqrt(n[0]); }},
    {"pow", 2, [](const Numbers& n) { return std::pow(n[0], n[1]); }},
    {"min", 2, [](const Numbers& n) { return std::ranges::min(n); }},
    {"max", 2, [](const Numbers& n) { return std::ranges::max(n); }},
    {"clamp", 3, [](const Numbers& n) { return std::min(std::max(n[0], n[1]), n[2]); }},
    {"keys", 3, [](const Numbers& n) { return keyframes(n, false); }},
    {"ease", 3, [](const Numbers& n) { return keyframes(n, true); }},
    {"nice", 1, nice},
    {"rand", 1, seededRandom},
};

// Red, green or blue (0, 1 or 2) of "#rgb" or "#rrggbb".
double channel(std::string_view colour, std::size_t index) {
    // Integer division gives 1 digit for the four characters of #rgb and 2 for the seven of
    // #rrggbb. A single digit is repeated through 0x11, so 9 becomes 0x99.
    const std::size_t digits = colour.size() / 3;
    if (colour.starts_with('#') && (colour.size() == 4 || colour.size() == 7)) {
        const std::string_view hex = colour.substr(1 + index * digits, digits);
        int value = 0;
        if (std::from_chars(hex.begin(), hex.end(), value, 16).ptr == hex.end())
            return digits == 1 ? value * 0x11 : value;
    }
    throw Error("\"{}\" is not a colour like #c9832b", colour);
}

std::string mix(std::string_view from, std::string_view to, std::string_view share) {
    // Mixing #000 and #fff at 0.5 gives 127.5 per channel, rounded to 128, so #808080.
    const double amount = std::clamp(toNumber(share), 0.0, 1.0);
    std::string mixed = "#";
    for (std::size_t index = 0; index < 3; ++index)
        mixed +=
            fmt::format("{:02x}", std::lround(std::lerp(channel(from, index), channel(to, index), amount)));
    return mixed;
}

// Counts from 1 and wraps round.
const std::string& pick(const std::vector<std::string>& arguments) {
    const long choices = std::ssize(arguments) - 1;
    // A remainder in C++ keeps the sign of the left side, hence the second one. With three
    // choices, 0 leads to -1 and then 2, the last choice.
    return arguments[1 + ((std::lround(toNumber(arguments[0])) - 1) % choices + choices) % choices];
}

} // namespace

std::string callFunction(std::string_view name, const std::vector<std::string>& arguments) {
    const std::size_t count = arguments.size();
    if (name == "mix" && count == 3)
        return mix(arguments[0], arguments[1], arguments[2]);
    if ((name == "lighten" || name == "darken") && count == 2)
        return mix(arguments[0], name == "lighten" ? "#fff" : "#000", arguments[1]);
    if (name == "pick" && count >= 2)
        return pick(arguments);

    const auto* function = std::ranges::find(numberFunctions, name, &NumberFunction::name);
    if (function == std::end(numberFunctions) || count < function->fewestArguments)
        throw Error("there is no function {} of {} arguments", name, count);
    Numbers numbers;
    for (const std::string& argument : arguments)
        numbers.push_back(toNumber(argument));
    return toText(function->apply(numbers));
}

} // namespace kestrel::packer
