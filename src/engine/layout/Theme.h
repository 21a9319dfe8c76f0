#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Json.h"

namespace kestrel {

// The named colours, styles and pieces that layouts are written with.
class Theme {
public:
    explicit Theme(Json definition) : definition_(std::move(definition)) {}

    // A colour's name, or "#rrggbb".
    Rgb color(std::string_view name) const;
    bool hasPiece(std::string_view name) const { return entry("pieces", name) != nullptr; }
    // What a use of a piece stands for. The result may be another piece.
    Json expandPiece(const Json& use) const;
    // The widget with every key of its styles that it does not set itself.
    Json applyStyles(Json widget) const;

    // Lays the keys of `use`, but its first, over a widget. Children are appended.
    static Json overlay(Json widget, const Json& use);

private:
    const Json* entry(std::string_view section, std::string_view name) const;
    void inherit(Json& widget, const std::string& styles, int depth) const;

    Json definition_;
};

} // namespace kestrel
