/*
 * Declares the entry points through which changes to a node's size, anchor, order, placement, flow
 * or padding reach its layout. It keeps no state of its own: the settings and results live in the
 * nodes passed in.
 */
#pragma once

#include "engine/scene/Node.h"

namespace kestrel {

// Carries out placements and flows. Nodes call it whenever a size changes.
class Arranger {
public:
    static void arrangeChildren(Node& parent);
    static void arrangeChild(Node& parent, Node& child);
    // Callers pass nullopt for a direction they leave alone.
    static void giveSize(Node& node, std::optional<float> width, std::optional<float> height);

private:
    using Line = std::vector<Node*>;

    static Rect room(const Node& parent);
    static void stretch(Node& child, std::optional<float> width, std::optional<float> height);
    static void moveBox(Node& child, Point bottomLeft);
    static void place(Node& child, const Rect& room);
    static bool arrangeOnce(Node& parent);
    static void flow(Node& parent);
    static void shareRoom(const Line& line, const Flow& flow, Size room);
    static void placeLine(const Line& line, const Flow& flow, const Rect& room);
};

} // namespace kestrel
