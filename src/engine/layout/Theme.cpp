/*
 * Rewrites layout JSON by the theme's definition. expandPiece() fills a piece's layout with
 * arguments through substitute() and lays the remaining keys of the use over it. applyStyles()
 * adds the keys a widget lacks, following styles to their bases. color() resolves names and hex
 * values.
 */
#include "engine/layout/Theme.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <charconv>

namespace kestrel {
namespace {

constexpr int deepestStyle = 8;

bool isAbsent(const Json& value) {
    return value.isNull() || value == Json(false);
}

// Replaces each "$name" by its argument. Null arguments take their keys with them, and a false or null
// "if" its whole widget.
Json substitute(const Json& part, const Json& arguments) {
    // A whole string is replaced, not a part: "$title" becomes the argument, while "Buy $title"
    // stays as it is.
    if (part.isString() && part.string().starts_with('$'))
        return arguments.at(part.string().substr(1));
    if (part.isArray()) {
        Json::Array elements;
        // An array argument is spliced in: ["a", "$rest"] with rest ["b", "c"] gives ["a", "b",
        // "c"]. An array written out in place stays nested.
        for (const Json& element : part.array())
            if (Json filled = substitute(element, arguments); element.isString() && filled.isArray())
                elements.insert(elements.end(), filled.array().begin(), filled.array().end());
            else if (!filled.isNull())
                elements.push_back(std::move(filled));
        return elements;
    }
    if (!part.isObject())
        return part;
    if (const Json* condition = part.find("if"); condition && isAbsent(substitute(*condition, arguments)))
        return {};
    Json::Object members;
    for (const auto& [key, value] : part.object())
        if (Json filled = substitute(value, arguments); key != "if" && !filled.isNull())
            members.emplace_back(key, std::move(filled));
    return members;
}

} // namespace

const Json* Theme::entry(std::string_view section, std::string_view name) const {
    const Json* entries = definition_.find(section);
    return entries ? entries->find(name) : nullptr;
}

Rgb Theme::color(std::string_view name) const {
    const Json* named = entry("colors", name);
    // A named colour must itself be a hex value, as names are not followed further.
    const std::string_view hex = named ? std::string_view(named->string()) : name;
    unsigned value = 0;
    if (hex.size() != 7 || hex.front() != '#' ||
        std::from_chars(hex.begin() + 1, hex.end(), value, 16).ptr != hex.end())
        throw Error("unknown colour \"{}\"", name);
    // "#ff8000" gives 255, 128 and 0, each cast keeping the lowest eight bits.
    return {static_cast<std::uint8_t>(value >> 16U), static_cast<std::uint8_t>(value >> 8U),
            static_cast<std::uint8_t>(value)};
}

Json Theme::expandPiece(const Json& use) const {
    const auto& [kind, name] = use.object().front();
    // The kind must be a known piece, which callers check with hasPiece().
    const Json& piece = *entry("pieces", kind);
    Json arguments = piece.find("params") ? piece.at("params") : Json(Json::Object{});
    Json rest = use;
    // Parameters start from the piece's defaults. Keys of the use that match one become arguments
    // and leave `rest`, so they are not laid over the result as well. The kind's own key is spared
    // because overlay() skips the first member by position.
    for (auto& [parameter, value] : arguments.object())
        if (const Json* given = use.find(parameter); given && parameter != kind) {
            value = *given;
            rest.erase(parameter);
        }
    arguments.set("name", name);
    return overlay(substitute(piece.at("layout"), arguments), rest);
}

Json Theme::overlay(Json widget, const Json& use) {
    // The first member is the kind of the use, which the widget beneath replaces with its own.
    for (const auto& [key, value] : std::span(use.object()).subspan(1)) {
        Json merged = value;
        // The widget's own children come first, then those of the use. Other keys are replaced
        // outright.
        if (const Json* own = widget.find(key); own && key == "children")
            merged.array().insert(merged.array().begin(), own->array().begin(), own->array().end());
        widget.set(key, std::move(merged));
    }
    return widget;
}

Json Theme::applyStyles(Json widget) const {
    const std::string kind = widget.object().front().first;
    // The name is copied, since inherit() changes the widget it came from. A named style takes the
    // place of the kind's default, which a widget with a "picture" does not get either.
    if (const Json* styles = widget.find("style"))
        inherit(widget, std::string(styles->string()), 0);
    else if (!widget.find("picture") && entry("styles", kind))
        inherit(widget, kind, 0);
    // Also removes a "style" key that inherit() copied from the kind's default style.
    widget.erase("style");
    return widget;
}

// Of several styles the last wins.
void Theme::inherit(Json& widget, const std::string& styles, int depth) const {
    std::vector<std::string> names = split(styles, ' ');
    // Keys already set are kept, so the strongest style must go first. For "big red", red is
    // applied, then the bases of red, then big.
    std::ranges::reverse(names);
    for (const std::string& name : names) {
        const Json* style = entry("styles", name);
        // The depth limit is what ends a circle of styles.
        if (!style || depth > deepestStyle)
            throw Error("unknown or circular style \"{}\"", name);
        for (const auto& [key, value] : style->object())
            if (!widget.find(key))
                widget.set(key, value);
        if (const Json* base = style->find("style"))
            inherit(widget, base->string(), depth + 1);
    }
}

} // namespace kestrel
