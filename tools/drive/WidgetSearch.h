#pragma once

#include "engine/scene/Node.h"

namespace kestrel {

// The node and all inside it that are not hidden, in the tree's order.
std::vector<Node*> shownNodes(Node& root);

// Every shown widget that a path such as "row#2/btn_ok" names.
std::vector<Node*> findShown(Node& root, std::string_view path);

// The point at which a player would tap the widget; none when all of it is clipped away.
std::optional<Point> tapPoint(const Node& widget);

// Why a tap would not reach the widget; "" when it would.
std::string tapObstacle(const Node& widget);

// Its name, or else its kind and where it lies: for messages.
std::string describe(const Node& widget);

} // namespace kestrel
