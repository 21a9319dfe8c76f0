/*
 * Turns characters and boxes into lines and places the pieces of each line. Text is kept as one
 * string with an advance for each character, and spans mark by their ends where the style changes.
 * Adding only appends; the lines follow at the next wrap, which works paragraph by paragraph and
 * skips those before settled_. A line's range is found first, then cut into pieces, then placed
 * under the line before it. elide shortens the stored text itself and wraps the rest as a single
 * line.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/Typeface.h"

#include <linebreak.h>

#include <cmath>
#include <numeric>

namespace kestrel {
namespace {

// Shares of the font size. They put the middle of ideographs and capitals in the middle of the line.
constexpr float ascent = 1;
constexpr float descent = 0.25F;
// This comes to 0.375: at size 20 the line is 25 high, its middle is at 12.5, and the baseline
// lies 7.5 lower, at 20.
constexpr float midline = (ascent - descent) / 2;

// Lets a text fit the very width that it was measured at.
constexpr float tolerance = 0.01F;
// Stands for a box, which breaks like an ideograph.
constexpr char32_t boxCharacter = U'口';
constexpr char32_t ellipsis = U'…';

// Whether it may reach over the edge at the end of a line.
bool hangs(char32_t character) {
    // A newline counts too, being a control character, so it does not push itself onto a line of
    // its own in wrapParagraph.
    return character == U' ' || isInvisible(character);
}

// In characters. Bounds the pictures of a very long line, of which only the pieces in view are rendered.
std::size_t longestPiece(float fontSize) {
    constexpr float widestPiece = 2000;
    // The 1 keeps a piece from being empty, without which addPieces would not advance. At size 20
    // this gives 101 characters.
    return 1 + static_cast<std::size_t>(widestPiece / std::max(1.F, fontSize));
}

// A count such as "×5" keeps to what it counts. The rules would break before the sign, and the font has no
// word joiner to say otherwise.
void keepCountsWithTheirThings(const std::vector<utf32_t>& text, std::vector<char>& kinds) {
    const auto isDigit = [](utf32_t character) { return character >= U'0' && character <= U'9'; };
    for (std::size_t index = 1; index + 1 < text.size(); ++index)
        if (text[index] == U'×' && isDigit(text[index + 1]) && kinds[index - 1] == LINEBREAK_ALLOWBREAK)
            kinds[index - 1] = LINEBREAK_NOBREAK;
}

// For each character, whether a line may end after it.
std::vector<char> findBreaks(std::u32string_view paragraph) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    constexpr char32_t firstChinese = 0x2E80;
    const std::vector<utf32_t> text(paragraph.begin(), paragraph.end());
    // A box puts its paragraph under the Chinese rules too, as boxCharacter lies above the limit.
    const bool chinese = std::any_of(text.begin(), text.end(), [](utf32_t c) { return c >= firstChinese; });
    std::vector<char> breaks(text.size());
    set_linebreaks_utf32(text.data(), text.size(), chinese ? "zh" : "en", breaks.data());
    keepCountsWithTheirThings(text, breaks);
    for (char& kind : breaks)
        kind = static_cast<char>(kind == LINEBREAK_ALLOWBREAK || kind == LINEBREAK_MUSTBREAK);
    return breaks;
}

} // namespace

float TextLayout::lineHeight(float fontSize) {
    return std::round(fontSize * ascent) + std::round(fontSize * descent);
}

void TextLayout::clear() {
    *this = TextLayout(*fonts_);
}

void TextLayout::addText(std::u32string_view text, const TextStyle& style, Rgb color) {
    if (text.empty())
        return;
    for (std::size_t index = 0; index < text.size(); ++index) {
        text_ += text[index] == U'\t' ? U' ' : text[index];
        // Kerning sees the next character of this call only, so text added in two calls is not
        // kerned across the join.
        const char32_t next = index + 1 < text.size() ? text[index + 1] : 0;
        advances_.push_back(fonts_->advance(text_.back(), next, style));
    }
    spans_.push_back({text_.size(), style, color});
}

void TextLayout::addBox(Size size) {
    text_ += boxCharacter;
    advances_.push_back(size.width);
    spans_.push_back({.end = text_.size(), .box = size});
}

void TextLayout::wrap(float width, float lineGap) {
    if (width != wrapWidth_ || lineGap != lineGap_)
        settled_ = 0;
    wrapWidth_ = width;
    lineGap_ = lineGap;
    while (!lines_.empty() && lines_.back().begin >= settled_)
        lines_.pop_back();
    // An empty optional compares below any number, so this only drops a split in text that is
    // about to be wrapped again.
    if (firstSplit_ >= settled_)
        firstSplit_.reset();

    for (std::size_t newline = 0; (newline = text_.find(U'\n', settled_)) != std::u32string::npos;) {
        wrapParagraph(settled_, newline + 1);
        settled_ = newline + 1;
    }
    // This paragraph has no newline, so settled_ stays at its start and the next call wraps it
    // again. After a final newline nothing is left, and no empty line is added.
    if (settled_ < text_.size())
        wrapParagraph(settled_, text_.size());
}

void TextLayout::elide(float width) {
    const std::size_t firstLineEnd = std::min(text_.find(U'\n'), text_.size());
    // Text that fits leaves here with its lines as they were. A newline means that something has
    // to go, however short the first line is.
    if (firstLineEnd == text_.size() && widthOf(0, text_.size()) <= width + tolerance)
        return;
    // The ellipsis takes the style of the last text before it, or of the first.
    TextStyle style;
    Rgb color;
    const std::size_t cut = lastCut(width, firstLineEnd);
    for (std::size_t span = 0; span < spans_.size() && (span == 0 || spans_[span - 1].end < cut); ++span)
        if (!spans_[span].box) {
            style = spans_[span].style;
            color = spans_[span].color;
        }
    cutAt(cut);
    addText(std::u32string(1, ellipsis), style, color);
    // The cut emptied lines_, so nothing may count as wrapped any more.
    settled_ = 0;
    wrap(unbounded, lineGap_);
}

// Where the text may end so that an ellipsis still fits after it, without blanks before the ellipsis.
std::size_t TextLayout::lastCut(float width, std::size_t end) const {
    std::size_t cut = 0;
    float taken = 0;
    while (cut < end) {
        const Span& span = spans_[spanAt(cut)];
        const float room = span.box ? 0 : fonts_->advance(ellipsis, 0, span.style);
        // With advances of 10, an ellipsis of 10 and a width of 35, the third character would need
        // 20 + 10 + 10 = 40, so two are kept.
        if (taken + advances_[cut] + room > width + tolerance)
            break;
        taken += advances_[cut++];
    }
    while (cut > 0 && hangs(text_[cut - 1]))
        --cut;
    return cut;
}

void TextLayout::cutAt(std::size_t end) {
    text_.resize(end);
    advances_.resize(end);
    // A span begins where the one before it ends.
    while (!spans_.empty() && (spans_.size() == 1 ? 0 : spans_[spans_.size() - 2].end) >= end)
        spans_.pop_back();
    if (!spans_.empty())
        spans_.back().end = end;
    lines_.clear();
    firstSplit_.reset();
}

void TextLayout::wrapParagraph(std::size_t begin, std::size_t end) {
    const float room = wrapWidth_ + tolerance;
    std::size_t lineBegin = begin;
    if (widthOf(begin, end) > room) {
        const std::vector<char> mayBreakAfter = findBreaks({text_.data() + begin, end - begin});
        std::size_t wordBegin = begin;
        float x = 0;
        for (std::size_t index = begin; index < end; ++index) {
            // A character that begins a line stays there even if it is wider than the room, which
            // keeps this loop finite. At a width of 50 with advances of 10, "ab cdefgh" breaks
            // before "c", then finds no other break and is split before "h". The check repeats
            // because the part carried over may still be too wide with this character.
            while (!hangs(text_[index]) && index > lineBegin && x + advances_[index] > room) {
                if (wordBegin == lineBegin) {
                    wordBegin = index;
                    firstSplit_ = firstSplit_.value_or(index);
                }
                addLine(lineBegin, wordBegin, false);
                lineBegin = wordBegin;
                x = widthOf(lineBegin, index);
            }
            x += advances_[index];
            if (mayBreakAfter[index - begin])
                wordBegin = index + 1;
        }
    }
    addLine(lineBegin, end, true);
}

void TextLayout::addLine(std::size_t begin, std::size_t end, bool endsParagraph) {
    std::size_t shownEnd = text_[end - 1] == U'\n' ? end - 1 : end;
    // At the end of a paragraph, blanks keep their width while they fit. Elsewhere they stay in
    // the line's range but get no piece.
    if (!endsParagraph || widthOf(begin, end) > wrapWidth_ + tolerance)
        while (shownEnd > begin && hangs(text_[shownEnd - 1]))
            --shownEnd;

    Line line{begin, end};
    addPieces(line, shownEnd);
    placeBelowLast(line);
    lines_.push_back(std::move(line));
}

void TextLayout::addPieces(Line& line, std::size_t end) const {
    for (std::size_t begin = line.begin; begin < end; begin = line.pieces.back().end) {
        const std::size_t span = spanAt(begin);
        const std::size_t pieceEnd =
            std::min({end, spans_[span].end, begin + longestPiece(spans_[span].style.size)});
        line.pieces.push_back({span, begin, pieceEnd, line.width, widthOf(begin, pieceEnd)});
        line.width += line.pieces.back().width;
    }
}

void TextLayout::placeBelowLast(Line& line) const {
    // A blank line has no pieces and takes its height from the style at its first character.
    float fontSize = line.pieces.empty() ? spans_[spanAt(line.begin)].style.size : 0;
    float boxHeight = 0;
    for (const Piece& piece : line.pieces) {
        if (const Span& span = spanOf(piece); span.box)
            boxHeight = std::max(boxHeight, span.box->height);
        else
            fontSize = std::max(fontSize, span.style.size);
    }
    const float height = std::max(lineHeight(fontSize), boxHeight);
    line.top = lines_.empty() ? 0 : lines_.back().bottom + lineGap_;
    line.middle = line.top + height / 2;
    // Text of size 20 beside a box 40 high gives a height of 40, with the middle 20 and the
    // baseline 27.5 below the line's top.
    line.baseline = line.middle + fontSize * midline;
    line.bottom = line.top + height;
}

std::size_t TextLayout::spanAt(std::size_t index) const {
    const auto span = std::partition_point(spans_.begin(), spans_.end(),
                                           [index](const Span& each) { return each.end <= index; });
    return static_cast<std::size_t>(span - spans_.begin());
}

float TextLayout::widthOf(std::size_t begin, std::size_t end) const {
    return std::accumulate(advances_.data() + begin, advances_.data() + end, 0.F);
}

std::u32string_view TextLayout::textOf(const Piece& piece) const {
    return {text_.data() + piece.begin, piece.end - piece.begin};
}

Size TextLayout::size() const {
    float width = 0;
    for (const Line& line : lines_)
        width = std::max(width, line.width);
    return {width, lines_.empty() ? 0 : lines_.back().bottom};
}

const TextLayout::Line& TextLayout::lineOf(std::size_t index) const {
    // The last line is kept out of the search, so an index past the end yields it. With no lines
    // the range would be invalid.
    return *std::partition_point(lines_.begin(), lines_.end() - 1,
                                 [index](const Line& line) { return line.end <= index; });
}

float TextLayout::offsetOf(std::size_t index) const {
    return widthOf(lineOf(index).begin, std::min(index, text_.size()));
}

std::size_t TextLayout::indexAt(const Line& line, float x) const {
    std::size_t index = line.begin;
    // The caret passes a character once x is beyond its middle: with advances of 10, an x of 12
    // leaves 2 after the first character and stops before the second.
    for (; index + 1 < line.end && x > advances_[index] / 2; ++index)
        x -= advances_[index];
    return index;
}

} // namespace kestrel
