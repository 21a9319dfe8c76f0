#pragma once

#include "engine/scene/Node.h"

namespace kestrel {

class Json;
class Theme;

// Builds widget trees from layout files. content/README.md describes the format.
class Layouts {
public:
    using Translate = std::function<std::string(std::string_view key)>;

    Layouts(Assets& assets, Json theme, Translate translate);
    ~Layouts();

    // An error names the file and the widget.
    NodePtr load(std::string_view file) const;
    NodePtr build(const Json& layout, std::string_view file) const;

    Rgb color(std::string_view name) const;

private:
    NodePtr buildWidget(Json widget, int depth, std::string& current) const;
    Json resolve(Json widget) const;

    Assets& assets_;
    std::unique_ptr<Theme> theme_;
    Translate translate_;
};

} // namespace kestrel
