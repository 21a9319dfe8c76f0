/*
 * Reads sizes and layers from recipe words, and feeds what defines a drawing into a fingerprint.
 */
#include "tools/packer/art/Drawing.h"

#include "engine/base/Error.h"

namespace kestrel::packer {

Extent Extent::parse(std::string_view text) {
    // Applies to each side, so "80x9000" throws. Zero is let through.
    constexpr double largest = 8192;
    const std::size_t cross = text.find('x');
    const double width = toNumber(text.substr(0, cross));
    const double height = cross == std::string_view::npos ? width : toNumber(text.substr(cross + 1));
    if (std::min(width, height) < 0 || std::max(width, height) > largest)
        throw Error("{} is not a sensible size", text);
    return {width, height};
}

Layer Layer::parse(WordSpan words, const Path& folder, const Variables& variables) {
    if (words.empty())
        throw Error("a layer is missing");
    return {substitute(words.front(), variables), folder, readSettings(words.subspan(1), variables),
            variables};
}

void Drawing::addTo(Fingerprint& fingerprint) const {
    fingerprint.add(toText(size.width)).add(toText(size.height));
    for (const Layer& layer : layers) {
        fingerprint.add(layer.source);
        // The folder goes in ahead of each group, so a value moved from the settings to the
        // variables changes the sequence. The order of the layers counts as well.
        for (const Variables* values : {&layer.settings, &layer.variables}) {
            fingerprint.add(layer.folder.native());
            for (const auto& [name, value] : *values)
                fingerprint.add(name).add(value);
        }
    }
}

} // namespace kestrel::packer
