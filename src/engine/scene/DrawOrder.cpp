/*
 * Walks a node tree depth first, combining transform, opacity and clip on the way down, and visits
 * a parent between its children of negative order and the rest. Children with a global order above
 * 0 are set aside with the painter they have so far and walked afterwards, lowest first, including
 * those found during that later pass.
 */
#include "engine/scene/DrawOrder.h"

namespace kestrel {
namespace {

struct Lifted {
    Node* node;
    Painter painter;
};

struct Walk {
    const NodeVisitor& visit;
    std::vector<Lifted> lifted;

    void subtree(Node& node, Painter painter) {
        painter.transform = painter.transform * node.toParent();
        painter.opacity *= node.opacity();
        painter.tint = node.color();
        Painter inner = painter;
        if (node.clips())
            inner.clip = painter.clip.intersection(painter.transform.bounds({{}, node.size()}));

        // By index: drawing may make a node build its children.
        std::size_t next = 0;
        for (; next < node.children().size() && node.children()[next]->order() < 0; ++next)
            child(*node.children()[next], inner);
        visit(node, painter);
        for (; next < node.children().size(); ++next)
            child(*node.children()[next], inner);
    }

    void child(Node& node, const Painter& painter) {
        if (!node.visible())
            return;
        if (node.globalOrder() > 0)
            lifted.push_back({&node, painter});
        else
            subtree(node, painter);
    }
};

} // namespace

void visitInDrawOrder(Node& root, const Painter& painter, const NodeVisitor& visit) {
    Walk walk{visit, {}};
    if (root.visible())
        walk.subtree(root, painter);
    while (!walk.lifted.empty()) {
        // Of equal orders, the first one met is taken.
        const auto lowest = std::ranges::min_element(
            walk.lifted, {}, [](const Lifted& each) { return each.node->globalOrder(); });
        Lifted next = *lowest;
        // Erased before the walk, since subtree() may push more lifted nodes and so move the
        // vector's elements.
        walk.lifted.erase(lowest);
        next.painter.clip = painter.clip;
        walk.subtree(*next.node, next.painter);
    }
}

} // namespace kestrel
