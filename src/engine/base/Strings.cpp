/*
 * Cuts and joins texts, and converts between UTF-8 bytes and whole characters. Decoding takes one
 * character at a time off the front of a view until nothing is left, and both the counting and the
 * search for Chinese go through it. Encoding uses the same table of lead marks in the other
 * direction.
 */
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace kestrel {
namespace {

constexpr char32_t replacement = 0xFFFD;
// Indexed by the length in bytes. A character below its entry was spelt with more bytes than it
// needs, as 0x2F is in E0 80 AF, and is refused.
constexpr std::array<char32_t, 5> smallestOfLength = {0, 0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 5> leadMark = {0, 0, 0xC0, 0xE0, 0xF0};

std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin an overlong one, and
    // above 0xF4 lies nothing up to 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

char32_t takeCharacter(std::string_view& text) {
    const std::string_view bytes = text;
    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t length = sequenceLength(lead);
    // Just the lead goes for now, so a sequence that fails costs one byte and the next call tries
    // the byte after it. The rest goes once the character has proved valid.
    text.remove_prefix(1);
    if (length == 0 || length > bytes.size())
        return replacement;

    // The XOR strips the length mark. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t character = lead ^ leadMark[length];
    for (const unsigned char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0U) != 0x80)
            return replacement;
        character = (character << 6U) | (byte & 0x3FU);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < smallestOfLength[length] || character > 0x10FFFF || surrogate)
        return replacement;
    text.remove_prefix(length - 1);
    return character;
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // A separator at the very end leaves start equal to the size, which still yields one empty
    // piece: "a," gives "a" and "".
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const unsigned length = character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
        bytes += static_cast<char>(leadMark[length] | (character >> (6 * (length - 1))));
        for (unsigned left = length - 1; left > 0; --left)
            bytes += static_cast<char>(0x80U | ((character >> (6 * (left - 1))) & 0x3FU));
    }
    return bytes;
}

std::size_t countCharacters(std::string_view text) {
    return decodeUtf8(text).size();
}

bool containsChinese(std::string_view text) {
    return std::ranges::any_of(decodeUtf8(text), [](char32_t c) { return c >= 0x3400 && c <= 0x9FFF; });
}

} // namespace kestrel
