#pragma once

#include "engine/widgets/TextStyle.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrel {

class Fonts;
class Texture;

// Breaks styled text and inline boxes into lines. Positions are in points from the top left, y downward;
// indices count characters, a box being one.
class TextLayout {
public:
    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    struct Span {
        std::size_t end = 0;
        TextStyle style;
        Rgb color;
        std::optional<Size> box;
    };

    // A stretch of one span on one line.
    struct Piece {
        std::size_t span = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
        float x = 0;
        float width = 0;

        // What it was last rendered as, at so many pixels a point, so that a frame need not ask the fonts
        // again. The fonts own the pictures, and may let them go.
        struct Rendered {
            float resolution = 0;
            std::weak_ptr<const Texture> fill;
            std::weak_ptr<const Texture> outline;
            bool outlined = false;
            float offsetX = 0;
            float offsetY = 0;
        };
        mutable Rendered rendered;
    };

    struct Line {
        std::size_t begin = 0;
        // Where the next line begins.
        std::size_t end = 0;
        float width = 0;
        float top = 0;
        float baseline = 0;
        // The optical middle of the text, on which boxes are centred.
        float middle = 0;
        float bottom = 0;
        std::vector<Piece> pieces;
    };

    explicit TextLayout(Fonts& fonts) : fonts_(&fonts) {}

    static float lineHeight(float fontSize);

    void clear();
    void addText(std::u32string_view text, const TextStyle& style, Rgb color = {});
    void addBox(Size size);
    // Brings the lines up to date. At the same width and gap, finished paragraphs are left as they are.
    void wrap(float width = unbounded, float lineGap = 0);
    // Keeps what fits on one line of the width, and ends it in an ellipsis where anything had to go.
    // What is cut off is gone from the layout.
    void elide(float width);

    Fonts& fonts() const { return *fonts_; }
    const std::vector<Line>& lines() const { return lines_; }
    const Span& spanOf(const Piece& piece) const { return spans_[piece.span]; }
    std::u32string_view textOf(const Piece& piece) const;
    Size size() const;
    // Whether a word was too long for a line of its own.
    bool splitsWord() const { return firstSplit_.has_value(); }

    // The line on which a caret before this character stands, and how far along it. There must be a line.
    const Line& lineOf(std::size_t index) const;
    float offsetOf(std::size_t index) const;
    // The caret position on the line that is nearest to `x`.
    std::size_t indexAt(const Line& line, float x) const;

private:
    void wrapParagraph(std::size_t begin, std::size_t end);
    void addLine(std::size_t begin, std::size_t end, bool endsParagraph);
    void addPieces(Line& line, std::size_t end) const;
    void placeBelowLast(Line& line) const;
    std::size_t spanAt(std::size_t index) const;
    std::size_t lastCut(float width, std::size_t end) const;
    void cutAt(std::size_t end);
    float widthOf(std::size_t begin, std::size_t end) const;

    Fonts* fonts_;
    std::u32string text_;
    std::vector<float> advances_;
    std::vector<Span> spans_;
    std::vector<Line> lines_;
    float wrapWidth_ = unbounded;
    float lineGap_ = 0;
    // The characters before this one are in paragraphs that are complete and wrapped.
    std::size_t settled_ = 0;
    std::optional<std::size_t> firstSplit_;
};

} // namespace kestrel
