/*
 * Finds nodes of the scene tree by path and decides where, and whether, a tap would reach them.
 * findShown narrows its matches with each step of the path. tapObstacle takes the spot that
 * tapPoint chose and compares the widget with what the stage finds there. The pointers handed out
 * belong to the tree and are good only while their nodes live.
 */
#include "tools/drive/WidgetSearch.h"

#include "core/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/scene/Stage.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// A hidden node takes its whole subtree with it, and a parent comes before its children.
void collect(Node& node, std::vector<Node*>& nodes) {
    if (!node.visible())
        return;
    nodes.push_back(&node);
    for (const NodePtr& child : node.children())
        collect(*child, nodes);
}

// A widget that takes no touches itself is tapped through whatever holds it or lies under it.
bool reaches(const Node* hit, const Node& widget) {
    // A hit on something inside the widget counts, but one on its parent does not.
    if (widget.touchable())
        return hit && hit->isInside(widget);
    return !hit || widget.isInside(*hit) || hit->isInside(widget);
}

} // namespace

std::vector<Node*> shownNodes(Node& root) {
    std::vector<Node*> nodes;
    collect(root, nodes);
    return nodes;
}

// For "row#2/btn_ok" it gathers the shown nodes named "row" at any depth, keeps the second, and
// then gathers each "btn_ok" inside that one.
std::vector<Node*> findShown(Node& root, std::string_view path) {
    std::vector<Node*> matches{&root};
    for (const std::string& step : split(path, '/')) {
        const std::size_t hash = step.find('#');
        const std::string name = step.substr(0, hash);
        // The exchange empties matches for the new finds while the old ones are still being
        // walked.
        for (Node* scope : std::exchange(matches, {}))
            for (Node* node : shownNodes(*scope))
                if (node->name() == name && node != scope)
                    matches.push_back(node);
        if (hash == std::string::npos)
            continue;
        // Positions count from 1 across all scopes together; with two matches, "#0" and "#3" both
        // give an empty result.
        const Whole position = toWhole(step.substr(hash + 1));
        if (position < 1 || position > std::ssize(matches))
            return {};
        matches = {matches[position - 1]};
    }
    return matches;
}

// The middle, unless one of the widget's own controls lies there.
std::optional<Point> tapPoint(const Node& widget) {
    const Rect area = widget.unclippedBounds().intersection({{}, widget.stage()->gameSize()});
    if (area.empty())
        return std::nullopt;
    // The last four spots lie a tenth in from an edge: for an area 200 wide from x = 40, the left
    // one is at x = 60.
    for (const Point spot :
         {anchor::center, Point{0.1, 0.5}, Point{0.9, 0.5}, Point{0.5, 0.9}, Point{0.5, 0.1}}) {
        const Point point = area.origin + Point{area.size.width * spot.x, area.size.height * spot.y};
        if (widget.stage()->nodeAt(point) == &widget)
            return point;
    }
    // No spot hit the widget itself, so the middle stands, and tapObstacle judges what lies there.
    return area.center();
}

std::string tapObstacle(const Node& widget) {
    if (!widget.isShown())
        return "it is not shown";
    if (!widget.enabled())
        return "it is disabled";
    const auto point = tapPoint(widget);
    if (!point)
        return "it is out of view";
    const Node* hit = widget.stage()->nodeAt(*point);
    return reaches(hit, widget) ? "" : fmt::format("it is covered by {}", hit ? describe(*hit) : "nothing");
}

std::string describe(const Node& widget) {
    if (!widget.name().empty())
        return widget.name();
    // The recursion ends at the nearest named ancestor or at the root.
    return widget.parent() ? fmt::format("{}/({})", describe(*widget.parent()), widget.kind())
                           : std::string(widget.kind());
}

} // namespace kestrel
