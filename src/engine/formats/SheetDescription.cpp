/*
 * Translates between a sheet's property list and its frames. The root's "frames" dict maps each
 * frame's name to an entry with the strings "frame", "offset" and "sourceSize", in which numbers
 * are grouped by braces. parse() and write() both keep the order of the frames.
 */
#include "engine/formats/SheetDescription.h"

#include "engine/base/Error.h"
#include "engine/base/Pixels.h"
#include "engine/formats/Plist.h"

#include <charconv>
#include <cmath>

namespace kestrel {
namespace {

// The numbers of "{1,2}" or "{{1,2},{3,4}}".
template <std::size_t count>
std::array<float, count> measures(const Json& value) {
    const std::string& text = value.string();
    const char* next = text.data();
    const char* const end = next + text.size();
    std::array<float, count> numbers{};
    for (float& number : numbers) {
        // Braces, commas and spaces all count as mere separators, so "{{1,2},{3,4}}" gives 1, 2, 3
        // and 4. With too few numbers, next reaches the end and from_chars fails there.
        next = std::find_if(next, end, [](char c) { return c != '{' && c != '}' && c != ',' && c != ' '; });
        const auto [after, failure] = std::from_chars(next, end, number);
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused too.
        if (failure != std::errc() || !(std::abs(number) <= Pixels::longestSide))
            throw Error("\"{:.40}\" is no measure of a frame", text);
        next = after;
    }
    return numbers;
}

SheetFrame parseFrame(const std::string& name, const Json& entry) {
    const auto [x, y, width, height] = measures<4>(entry.at("frame"));
    const auto [offsetX, offsetY] = measures<2>(entry.at("offset"));
    const auto [sourceWidth, sourceHeight] = measures<2>(entry.at("sourceSize"));
    // The offset is left out because it may be negative: the visible part can lie to any side of
    // the centre.
    if (std::min({x, y, width, height, sourceWidth, sourceHeight}) < 0)
        throw Error("the frame {} has a negative measure", name);
    return {name, {{x, y}, {width, height}}, {offsetX, offsetY}, {sourceWidth, sourceHeight}};
}

std::string braced(float first, float second) {
    // fmt prints a doubled brace as one, so 1 and 2 give "{1,2}".
    return fmt::format("{{{},{}}}", first, second);
}

} // namespace

SheetDescription SheetDescription::parse(std::string_view text) {
    const Json root = parsePlist(text);
    SheetDescription sheet;
    for (const auto& [name, entry] : root.at("frames").object())
        sheet.frames.push_back(parseFrame(name, entry));
    return sheet;
}

std::string SheetDescription::write() const {
    Json::Object entries;
    for (const auto& [name, rect, offset, sourceSize] : frames) {
        Json entry;
        // Wraps two braced pairs in one more, such as "{{1,2},{3,4}}".
        entry.set("frame", fmt::format("{{{},{}}}", braced(rect.origin.x, rect.origin.y),
                                       braced(rect.size.width, rect.size.height)));
        entry.set("offset", braced(offset.x, offset.y));
        entry.set("sourceSize", braced(sourceSize.width, sourceSize.height));
        entries.emplace_back(name, std::move(entry));
    }
    Json root;
    root.set("frames", std::move(entries));
    return writePlist(root);
}

} // namespace kestrel
