/*
 * Turns layout JSON into a tree of nodes. Each widget is first resolved, which expands includes
 * and pieces and then applies styles. It is then made by kind, given its common keys and filled
 * with children by recursion. `current` is shared by the whole recursion so that build() can say
 * which widget an error belongs to.
 */
#include "engine/layout/Layouts.h"

#include "engine/base/Error.h"
#include "engine/graphics/Assets.h"
#include "engine/io/SearchPath.h"
#include "engine/layout/WidgetKinds.h"
#include "engine/widgets/ListView.h"

namespace kestrel {
namespace {

constexpr int deepestWidget = 32;
constexpr int longestExpansion = 8;

// The first member of a widget names its kind, so the order of members matters.
const Json::Member& head(const Json& widget) {
    if (widget.object().empty())
        throw Error("a widget needs a kind");
    return widget.object().front();
}

} // namespace

Layouts::Layouts(Assets& assets, Json theme, Translate translate)
    : assets_(assets), theme_(std::make_unique<Theme>(std::move(theme))), translate_(std::move(translate)) {}

Layouts::~Layouts() = default;

Rgb Layouts::color(std::string_view name) const {
    return theme_->color(name);
}

NodePtr Layouts::load(std::string_view file) const {
    // Wrapped as an include, so the root of a file takes the same path as an included one.
    return build(Json::Object{{"include", file}}, file);
}

NodePtr Layouts::build(const Json& layout, std::string_view file) const {
    std::string current;
    try {
        NodePtr root = buildWidget(layout, 0, current);
        if (root->name().empty())
            root->setName(std::string(file));
        return root;
    } catch (const Error& error) {
        // `current` still describes the widget that was being built when the error was thrown.
        throw Error("{}, {}: {}", file, current, error.what());
    }
}

// Follows includes and pieces down to one of the engine's own kinds.
Json Layouts::resolve(Json widget) const {
    // The last pass has to find an engine kind, so a chain of seven expansions succeeds and one of
    // eight is refused.
    for (int step = 0; step < longestExpansion; ++step) {
        // Copies, because `widget` is replaced below while they are in use.
        const auto [kind, name] = head(widget);
        if (kind == "include")
            widget = Theme::overlay(Json::parse(assets_.files().read(name.string())), widget);
        else if (theme_->hasPiece(kind))
            widget = theme_->expandPiece(widget);
        else
            return theme_->applyStyles(std::move(widget));
    }
    throw Error("includes and pieces go round in a circle");
}

NodePtr Layouts::buildWidget(Json widget, int depth, std::string& current) const {
    // Also stops a file that includes itself among its own children, which resolve() cannot notice
    // since each level starts a new chain.
    if (depth > deepestWidget)
        throw Error("widgets are nested too deeply");
    // Taken before resolving, so errors show the widget as the layout wrote it.
    const std::string described = fmt::format("{} {}", head(widget).first, head(widget).second.dump());
    current = described;
    widget = resolve(std::move(widget));

    WidgetKeys keys(widget, *theme_, translate_);
    const NodePtr node = makeWidget(head(widget).first, assets_, keys);
    node->setName(keys.string("name").value_or(head(widget).second.string()));
    applyCommonKeys(*node, keys);

    if (auto* list = dynamic_cast<ListView*>(node.get())) {
        if (const Json* row = keys.take("template"))
            list->setRowTemplate(buildWidget(*row, depth + 1, current));
    } else if (const Json* children = keys.take("children")) {
        for (const Json& each : children->array()) {
            const NodePtr child = buildWidget(each, depth + 1, current);
            // The order was set by the child's own applyCommonKeys(), so it is known by now.
            node->addChild(child, child->order());
        }
    }
    // The children have overwritten it, and an unread key belongs to this widget.
    current = described;
    // Comes last, when the kind, the common keys and the children have all taken theirs.
    keys.refuseUnread();
    return node;
}

} // namespace kestrel
