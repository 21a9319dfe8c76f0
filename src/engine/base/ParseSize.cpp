/*
 * Turns a text such as 640x960 into a size, with each side a whole number from 1 to 8192.
 */
#include "engine/base/ParseSize.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <charconv>

namespace kestrel {

Size parseSize(std::string_view text) {
    constexpr int longestSide = 8192;
    const auto side = [](std::string_view digits) {
        int length = 0;
        // Leftover characters make the side 0, and so does a number too large for an int, which
        // leaves length untouched.
        const bool whole = std::from_chars(digits.begin(), digits.end(), length).ptr == digits.end();
        return whole && length <= longestSide ? length : 0;
    };
    const std::vector<std::string> sides = split(text, 'x');
    if (sides.size() != 2 || side(sides[0]) <= 0 || side(sides[1]) <= 0)
        throw Error("\"{}\" is not a size such as 640x960", text);
    return {side(sides[0]), side(sides[1])};
}

} // namespace kestrel
