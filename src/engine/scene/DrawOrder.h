#pragma once

#include "engine/graphics/Painter.h"
#include "engine/scene/Node.h"

namespace kestrel {

using NodeVisitor = std::function<void(Node&, const Painter&)>;

// Calls the visitor for every shown node, back to front, with the painter it is drawn with.
// Drawing and touch both follow this one order.
void visitInDrawOrder(Node& root, const Painter& painter, const NodeVisitor& visit);

} // namespace kestrel
