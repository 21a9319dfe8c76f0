/*
 * Makes changed copies of inputs for fuzzing. Each change either swaps a number for an odd one,
 * works on the parsed JSON tree, or edits raw bytes. An input that is not JSON makes the parser
 * throw, and then raw bytes are changed instead. All choices come from the given random numbers,
 * so the same seed and inputs give the same result.
 */
#include "tests/fuzz/Mutation.h"

#include "engine/base/Error.h"
#include "engine/base/Json.h"

namespace kestrel::fuzz {
namespace {

constexpr int mostChanges = 3;
constexpr int longestStretch = 64;
constexpr std::string_view digits = "0123456789";

const Json::Array oddValues{Json(), true, "", "x", "\xFF", "nan", Json::Array{}, Json::Object{}};
// clang-format off
constexpr std::string_view oddNumbers[] = {
    "0", "1", "2", "-1", "0.5", "0.0001", "99", "255", "256", "4096", "65536", "1000000", "-1000000",
    "2147483647", "-2147483648", "4294967296", "9223372036854775807", "-9223372036854775808",
    "1e-40", "1e38", "1e308", "-1e308"};
// clang-format on

std::size_t placeIn(std::string_view text, Random& random) {
    // The end of the text counts as a place too; insert, erase, replace and substr accept it, so
    // an empty text needs no special case.
    return random.between(0, static_cast<int>(text.size()));
}

std::string stretchOf(const std::string& text, Random& random) {
    const std::size_t start = placeIn(text, random);
    // Near the end the stretch is cut short, and at the very end it is empty.
    return text.substr(start, random.between(1, longestStretch));
}

void changeBytes(std::string& input, const std::string& donor, Random& random) {
    const std::size_t at = placeIn(input, random);
    switch (random.between(0, 3)) {
    case 0:
        input.replace(at, 1, 1, static_cast<char>(random.next()));
        break;
    case 1:
        input.erase(at, random.between(1, longestStretch));
        break;
    case 2:
        input.insert(at, stretchOf(donor, random));
        break;
    default:
        input.resize(at);
    }
}

void changeNumber(std::string& input, Random& random) {
    const std::size_t digit = input.find_first_of(digits, placeIn(input, random));
    if (digit == std::string::npos)
        return;
    // Looks back over sign, point and digits, but ahead over digits only. In "x=-12.5", starting
    // from the 1 replaces "-12" and leaves ".5", while starting from the 5 replaces "-12.5". If
    // the number opens the text, npos + 1 gives 0.
    const std::size_t start = input.find_last_not_of("-.0123456789", digit) + 1;
    input.replace(start, input.find_first_not_of(digits, digit) - start, random.pick(oddNumbers));
}

void collect(Json& json, std::vector<Json*>& parts) {
    // The root goes in first, so the list is never empty. The pointers hold only until the tree is
    // changed.
    parts.push_back(&json);
    if (json.isArray())
        for (Json& element : json.array())
            collect(element, parts);
    else if (json.isObject())
        for (Json::Member& member : json.object())
            collect(member.second, parts);
}

Json& partOf(Json& json, Random& random) {
    std::vector<Json*> parts;
    collect(json, parts);
    return *random.pick(parts);
}

// Throws unless both are JSON.
void changeValue(std::string& input, const std::string& donor, Random& random) {
    Json tree = Json::parse(input);
    Json donorTree = Json::parse(donor);
    Json& part = partOf(tree, random);
    // Refers into the donor's tree or the odd values, so that tree must outlive the change below.
    const Json& gift = random.chance(0.2) ? random.pick(oddValues) : partOf(donorTree, random);
    // An empty object has no member to pick, so it replaces the part as a whole instead.
    if (part.isObject() && gift.isObject() && !gift.object().empty()) {
        const auto& [key, value] = random.pick(gift.object());
        part.set(key, value);
    } else if (part.isArray() && random.chance(0.5)) {
        part.array().push_back(gift);
    } else {
        part = gift;
    }
    // Written only at the end, so a parser that throws leaves the input untouched.
    input = tree.dump();
}

} // namespace

std::string mutate(std::string input, std::span<const std::string> donors, Random& random) {
    for (int changes = random.between(1, mostChanges); changes > 0; --changes) {
        const std::string& donor = random.pick(donors);
        try {
            // Half of the changes go to numbers, 35 percent to values and 15 percent to bytes,
            // apart from the fallback. A text without digits after the chosen place comes through
            // a number change as it was.
            if (random.chance(0.5))
                changeNumber(input, random);
            else if (random.chance(0.7))
                changeValue(input, donor, random);
            else
                changeBytes(input, donor, random);
        } catch (const Error&) {
            changeBytes(input, donor, random);
        }
    }
    return input;
}

} // namespace kestrel::fuzz
