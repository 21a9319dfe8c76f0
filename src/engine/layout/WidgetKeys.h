#pragma once

#include "engine/layout/Theme.h"
#include "engine/scene/Placement.h"
#include "engine/widgets/TextStyle.h"

#include <functional>

namespace kestrel {

using Translate = std::function<std::string(std::string_view key)>;

// Reads one widget's keys, and remembers which were read so that the rest can be refused.
class WidgetKeys {
public:
    WidgetKeys(const Json& widget, const Theme& theme, const Translate& translate);

    const Json* take(std::string_view key);
    std::optional<float> number(std::string_view key);
    std::optional<int> integer(std::string_view key);
    std::optional<bool> flag(std::string_view key);
    std::optional<std::string> string(std::string_view key);
    std::optional<std::string> translated(std::string_view key);
    // "text" translated, or "literal" as it stands.
    std::optional<std::string> caption();
    std::optional<Rgb> color(std::string_view key);
    // [x, y], one number for both, or the name of an anchor.
    std::optional<Point> point(std::string_view key);
    // One number, [vertical, horizontal] or [top, right, bottom, left].
    std::optional<Insets> insets(std::string_view key);
    std::optional<Align> align(std::string_view key);
    // "fontSize", "bold", "outline" and "outlineColor".
    TextStyle textStyle();
    // The position of the value among the choices.
    std::optional<int> choice(std::string_view key, std::initializer_list<std::string_view> choices);

    void refuseUnread() const;

private:
    const Json::Object& members_;
    const Theme& theme_;
    const Translate& translate_;
    std::vector<bool> read_;
};

} // namespace kestrel
