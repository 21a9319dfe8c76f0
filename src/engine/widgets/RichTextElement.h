#pragma once

#include "engine/widgets/TextStyle.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrel {

class Node;

// One element of a rich text: a run of plain text, or else a picture or a node that flows like a word.
struct RichTextElement {
    std::string text;
    TextStyle style;
    Rgb color;
    std::string picture;
    std::shared_ptr<Node> node;
};

using Runs = std::vector<RichTextElement>;

inline RichTextElement RTE(std::string text, float size = 25, Rgb color = {0, 0, 0}) {
    return {.text = std::move(text), .style = {.size = size}, .color = color};
}

// An outlined run, for text over pictures.
inline RichTextElement RTE2(std::string text, float size = 25, Rgb color = {0, 0, 0},
                            Outline outline = {5, {21, 21, 21}}) {
    return {.text = std::move(text), .style = {.size = size, .outline = outline}, .color = color};
}

} // namespace kestrel
