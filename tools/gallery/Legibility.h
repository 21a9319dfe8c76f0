#pragma once

#include "engine/base/Box.h"
#include "engine/graphics/Painter.h"

#include <optional>

namespace kestrel {

class Node;

// The quads that draw a node's text in a frame's list, and what sets how far it must stand out.
struct TextQuads {
    const Node* node = nullptr;
    std::size_t begin = 0;
    std::size_t end = 0;
    // As drawn, in pixels.
    float fontSize = 0;
    float outlineWidth = 0;
    // What passes by fades in and out; it is judged as it shows at its strongest.
    bool atFullStrength = false;
    // A picture font has an edge of its own, against which its face is read.
    bool hasOwnEdge = false;
};

// How a text came out on the screen.
struct ReadText {
    const TextQuads* text = nullptr;
    // Whether most of it is left in sight by what is drawn later.
    bool seen = false;
    // The contrast between the text and its ground that nine in ten of its strokes reach or beat.
    double contrast = 0;
    // Where its glyphs lie in sight, a box for each run of them, in pixels, y downward.
    std::vector<Box> ink;
    // The share of its strokes that something drawn later hides, and the quad that hides the most of them.
    double hiddenShare = 0;
    std::size_t hiddenBy = 0;
};

// Draws the list with its texts left out, and reads each text against what lies under it at its turn.
// The texts are in the order of the list and do not share quads.
std::vector<ReadText> readTexts(const DrawList& list, const std::vector<TextQuads>& texts);

} // namespace kestrel
