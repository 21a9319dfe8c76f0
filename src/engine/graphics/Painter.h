#pragma once

#include "engine/graphics/Texture.h"

namespace kestrel {

enum class Blend { normal, additive };

// One textured parallelogram: all that a renderer ever draws.
struct Quad {
    // Null draws plain colour.
    TexturePtr texture;
    Rect source;
    // From the unit square to the window, in points, y upward.
    Transform transform;
    Rgb tint;
    float opacity = 1;
    Blend blend = Blend::normal;
    Rect clip;
    // One of several that meet edge to edge, where soft edges would show as seams.
    bool slice = false;

    bool operator==(const Quad&) const = default;
};

// One frame, back to front. Comparing two of them tells which rectangles need drawing again.
struct DrawList {
    // The window, in points.
    Size size;
    float pixelsPerPoint = 1;
    std::vector<Quad> quads;
    // Where set, the pixels of each new picture are made there while the list is being built.
    JobPool* jobs = nullptr;

    // Waits for every quad's pixels, and drops the quads whose pixels cannot be made, handing on why.
    void makePixels(const std::function<void(const std::exception&)>& failed);
};

// What a node draws with, in its own coordinates. Quads that cannot be seen are dropped.
struct Painter {
    DrawList* list = nullptr;
    Transform transform;
    Rgb tint;
    float opacity = 1;
    Rect clip;

    // The painter for a part of the node with coordinates, a tint and an opacity of its own.
    Painter within(const Transform& inner, Rgb color = {}, float alpha = 1) const;

    // Stretches the untrimmed frame over `target`.
    void draw(const SpriteFrame& frame, const Rect& target, Blend blend = Blend::normal) const;
    // Stretches only the middle. Borders shrink together where the target is too small for them.
    void drawSliced(const SpriteFrame& frame, const Rect& target, const Insets& borders) const;
    void fill(const Rect& target, Rgb color, float alpha = 1) const;
};

} // namespace kestrel
