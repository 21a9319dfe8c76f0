#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace kestrel {

// Lines and round dots, in the node's own coordinates.
class DrawNode : public Node {
public:
    using Node::Node;

    std::string_view kind() const override { return "drawing"; }

    DrawNode& drawSegment(Point from, Point to, float width, Rgb color, float alpha = 1);
    DrawNode& drawDot(Point center, float radius, Rgb color, float alpha = 1);
    DrawNode& clear();

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<DrawNode>(*this); }

private:
    struct Shape {
        // From the unit square.
        Transform transform;
        // Null for a line.
        TexturePtr disc;
        Rgb color;
        float alpha = 1;
    };

    std::vector<Shape> shapes_;
};

} // namespace kestrel
