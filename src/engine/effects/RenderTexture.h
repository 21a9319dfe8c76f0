#pragma once

#include "engine/graphics/Painter.h"
#include "engine/scene/Node.h"

namespace kestrel {

// A picture that nodes are drawn into, anchored at its bottom left. It is tinted and faded as a whole,
// so what overlaps in it does not darken.
class RenderTexture : public Node {
public:
    RenderTexture(Assets& assets, Size size);

    std::string_view kind() const override { return "render texture"; }

    RenderTexture& clear();
    // Adds the node and its children as they look now, with this picture as their parent. Hidden ones add
    // nothing.
    RenderTexture& capture(Node& node);

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<RenderTexture>(*this); }

private:
    // Quads that overlap, as one small texture. A picture that is filled anew in every frame
    // thus costs only the islands that have changed.
    struct Island {
        // In whole points, y upward.
        Box box;
        std::vector<Quad> quads;
        TexturePtr texture;
    };

    std::vector<Island> findIslands() const;
    void develop();

    DrawList captured_;
    std::vector<Island> islands_;
    bool developed_ = true;
};

} // namespace kestrel
