/*
 * Applies the layout keys that all kinds of widget share to a node that has already been made. An
 * absent key gets a fixed default, except for those such as "clip", "touchable" and "anchor",
 * where the node's present value stands. Size and position go through applyPlacement(), which
 * splits them between the node and its Placement.
 */
#include "engine/base/Error.h"
#include "engine/layout/WidgetKinds.h"

#include <charconv>

namespace kestrel {
namespace {

// "fill", or a percentage of the parent.
Extent readExtent(std::string_view text) {
    int percent = 0;
    const char* end = std::from_chars(text.begin(), text.end(), percent).ptr;
    // "50%" leaves "%" after the digits and gives a share of 0.5. "50" and "50.5%" are refused.
    if (text != "fill" && (end == text.begin() || std::string_view(end, text.end()) != "%"))
        throw Error("a length is a number, \"fill\" or a percentage, not \"{}\"", text);
    return {.share = text == "fill" ? 1 : static_cast<float>(percent) / 100};
}

// "width" and "height" hold over "size", which is both as one value or as a pair.
const Json* readLength(WidgetKeys& keys, std::string_view key, std::size_t position) {
    // Taken even where "width" or "height" wins, so that it counts as read and is not refused
    // later.
    const Json* size = keys.take("size");
    if (const Json* own = keys.take(key))
        return own;
    // A size of [200, "50%"] gives 200 to the width and "50%" to the height, while a single value
    // serves both.
    return size && size->isArray() ? &size->at(position) : size;
}

float points(const Json& length) {
    constexpr double longest = 1e6;
    // A negative length becomes 0.
    return static_cast<float>(std::clamp(length.number(), 0.0, longest));
}

void applyPlacement(Node& node, WidgetKeys& keys) {
    Placement placement;
    if (const Json* width = readLength(keys, "width", 0); width && width->isString())
        placement.width = readExtent(width->string());
    else if (width)
        node.setWidth(points(*width));
    if (const Json* height = readLength(keys, "height", 1); height && height->isString())
        placement.height = readExtent(height->string());
    else if (height)
        node.setHeight(points(*height));

    const auto at = keys.point("at");
    // Both are read before the choice, and "at" wins over "dock". With neither, the widget is
    // docked to the center but not floating.
    const auto dock = keys.point("dock");
    node.setAnchor(keys.point("anchor").value_or(node.anchor())).setPosition(at.value_or(Point{}));
    if (!at)
        placement.dock = dock.value_or(anchor::center);
    placement.floating = at || dock;
    placement.offset = keys.point("offset").value_or(Point{});
    placement.margin = keys.insets("margin").value_or(Insets{});
    node.setPlacement(placement);
}

} // namespace

void applyCommonKeys(Node& node, WidgetKeys& keys) {
    node.setScale(keys.point("scale").value_or(Point{1, 1})).setRotation(keys.number("rotation").value_or(0));
    node.setColor(keys.color("color").value_or(Rgb{})).setOpacity(keys.number("opacity").value_or(1));
    node.setVisible(keys.flag("visible").value_or(true)).setClips(keys.flag("clip").value_or(node.clips()));
    node.setTouchable(keys.flag("touchable").value_or(node.touchable()));
    node.setOrder(keys.integer("order").value_or(0)).setTag(keys.integer("tag").value_or(Node::noTag));
    node.setPadding(keys.insets("padding").value_or(Insets{}));
    applyPlacement(node, keys);
}

} // namespace kestrel
