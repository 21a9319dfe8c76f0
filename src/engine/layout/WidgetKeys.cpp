/*
 * Gives typed access to the members of one widget and remembers which were read. The readers go
 * through take(), which marks a key, and return nothing for an absent one so that callers can
 * supply a default. Once all readers have run, refuseUnread() reports a key that nobody asked for,
 * such as a misspelt one.
 */
#include "engine/layout/WidgetKeys.h"

#include "engine/base/Error.h"

namespace kestrel {
namespace {

constexpr std::pair<std::string_view, Point> anchorNames[] = {
    {"top-left", anchor::topLeft},
    {"top", anchor::top},
    {"top-right", anchor::topRight},
    {"left", anchor::left},
    {"center", anchor::center},
    {"right", anchor::right},
    {"bottom-left", anchor::bottomLeft},
    {"bottom", anchor::bottom},
    {"bottom-right", anchor::bottomRight},
};

float measure(const Json& value) {
    constexpr double largest = 1e6;
    // Written as a negation so that a NaN is refused too.
    if (!(std::abs(value.number()) <= largest))
        throw Error("{} is out of range", value.number());
    return static_cast<float>(value.number());
}

} // namespace

WidgetKeys::WidgetKeys(const Json& widget, const Theme& theme, const Translate& translate)
    : members_(widget.object()), theme_(theme), translate_(translate), read_(members_.size()) {
    // The first member is the kind, not a key, so it counts as read. The widget must have at least
    // this one.
    read_.front() = true;
}

const Json* WidgetKeys::take(std::string_view key) {
    // Starts after the kind, so a key of the same name is not mistaken for it. Of duplicates the
    // first is taken, and the second stays unread and is refused.
    for (std::size_t index = 1; index < members_.size(); ++index)
        if (members_[index].first == key) {
            read_[index] = true;
            // A null value counts as read but acts as if the key were absent.
            return members_[index].second.isNull() ? nullptr : &members_[index].second;
        }
    return nullptr;
}

std::optional<float> WidgetKeys::number(std::string_view key) {
    const Json* value = take(key);
    return value ? std::optional(measure(*value)) : std::nullopt;
}

std::optional<int> WidgetKeys::integer(std::string_view key) {
    const Json* value = take(key);
    return value ? std::optional(value->integer()) : std::nullopt;
}

std::optional<bool> WidgetKeys::flag(std::string_view key) {
    const Json* value = take(key);
    return value ? std::optional(value->boolean()) : std::nullopt;
}

std::optional<std::string> WidgetKeys::string(std::string_view key) {
    const Json* value = take(key);
    return value ? std::optional(value->string()) : std::nullopt;
}

std::optional<std::string> WidgetKeys::translated(std::string_view key) {
    const auto text = string(key);
    return text ? std::optional(translate_(*text)) : std::nullopt;
}

std::optional<std::string> WidgetKeys::caption() {
    const auto text = translated("text");
    // "literal" is shown untranslated, and is read only when "text" is absent.
    return text ? text : string("literal");
}

std::optional<Rgb> WidgetKeys::color(std::string_view key) {
    const auto name = string(key);
    return name ? std::optional(theme_.color(*name)) : std::nullopt;
}

std::optional<Point> WidgetKeys::point(std::string_view key) {
    const Json* value = take(key);
    if (!value)
        return std::nullopt;
    // One number serves both axes: a scale of 2 becomes (2, 2).
    if (value->isNumber())
        return Point{measure(*value), measure(*value)};
    if (!value->isString())
        return Point{measure(value->at(0)), measure(value->at(1))};
    // Any point may be given by an anchor's name, not just "anchor" and "dock".
    for (const auto& [name, point] : anchorNames)
        if (name == value->string())
            return point;
    throw Error("unknown anchor \"{}\"", value->string());
}

std::optional<Insets> WidgetKeys::insets(std::string_view key) {
    const Json* value = take(key);
    if (!value)
        return std::nullopt;
    const Json::Array sides = value->isNumber() ? Json::Array(1, *value) : value->array();
    // The empty case is tested first because it would divide by zero. Three sides leave a
    // remainder of 1 and five a remainder of 4, so both are refused.
    if (sides.empty() || 4 % sides.size() != 0)
        throw Error("\"{}\" takes one, two or four numbers", key);
    // The order is top, right, bottom, left, and shorter lists repeat. For [10, 20], top and
    // bottom are 10, right and left 20.
    const auto side = [&sides](std::size_t index) { return measure(sides[index % sides.size()]); };
    return Insets{.left = side(3), .top = side(0), .right = side(1), .bottom = side(2)};
}

std::optional<Align> WidgetKeys::align(std::string_view key) {
    // Runs parallel to the names below, so the two must keep the same order: "right" has index 5
    // and means Align::end.
    constexpr Align meanings[] = {Align::start, Align::start, Align::start, Align::center,
                                  Align::end,   Align::end,   Align::end};
    const auto index = choice(key, {"start", "left", "top", "center", "end", "right", "bottom"});
    return index ? std::optional(meanings[*index]) : std::nullopt;
}

TextStyle WidgetKeys::textStyle() {
    TextStyle style;
    // The defaults of a fresh TextStyle stand for an absent size or outline colour.
    style.size = number("fontSize").value_or(style.size);
    style.bold = flag("bold").value_or(false);
    style.outline = {number("outline").value_or(0), color("outlineColor").value_or(style.outline.color)};
    return style;
}

std::optional<int> WidgetKeys::choice(std::string_view key, std::initializer_list<std::string_view> choices) {
    const auto value = string(key);
    if (!value)
        return std::nullopt;
    const auto* found = std::ranges::find(choices, *value);
    if (found == choices.end())
        throw Error("\"{}\" must be one of: {}", key, fmt::join(choices, ", "));
    // The result is the position in the caller's list, so reordering that list changes its
    // meaning.
    return static_cast<int>(found - choices.begin());
}

void WidgetKeys::refuseUnread() const {
    for (std::size_t index = 0; index < members_.size(); ++index)
        if (!read_[index])
            throw Error("unknown key \"{}\"", members_[index].first);
}

} // namespace kestrel
