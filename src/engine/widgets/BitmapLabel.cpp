/*
 * Lays out one line of glyphs from a bitmap font and draws them from the font's texture. A change
 * of text or font measures the label again, while the texture waits for the next draw. Measuring
 * and drawing use the same glyph list, so their widths agree.
 */
#include "engine/widgets/BitmapLabel.h"

#include "engine/base/Strings.h"
#include "engine/formats/BitmapFontDescription.h"
#include "engine/graphics/Assets.h"
#include "engine/graphics/Painter.h"
#include "engine/text/Fonts.h"

namespace kestrel {
namespace {

// The pointers lead into the font, which must outlive the list.
std::vector<const BitmapGlyph*> glyphsOf(const BitmapFontDescription& font, std::string_view text) {
    std::vector<const BitmapGlyph*> glyphs;
    for (const char32_t character : decodeUtf8(text))
        if (const auto found = font.glyphs.find(character); found != font.glyphs.end())
            glyphs.push_back(&found->second);
    return glyphs;
}

float widthOf(const std::vector<const BitmapGlyph*>& glyphs) {
    float width = 0;
    for (const BitmapGlyph* glyph : glyphs)
        width += static_cast<float>(glyph->advance);
    return width;
}

} // namespace

BitmapLabel::BitmapLabel(Assets& assets, std::string_view font, std::string text)
    : Node(assets), text_(std::move(text)) {
    setAnchor(anchor::center);
    // This measures as well, so text_ has to be set before it.
    setFont(font);
}

BitmapLabel& BitmapLabel::setText(std::string text) {
    text_ = std::move(text);
    measure();
    return *this;
}

BitmapLabel& BitmapLabel::setFont(std::string_view font) {
    font_ = assets().fonts().bitmapFont(font);
    texture_ = nullptr;
    measure();
    return *this;
}

void BitmapLabel::measure() {
    setNaturalSize({widthOf(glyphsOf(*font_, text_)), font_->lineHeight});
}

void BitmapLabel::draw(const Painter& painter) {
    if (!texture_)
        texture_ = assets().lazyTexture(font_->texture);
    const auto glyphs = glyphsOf(*font_, text_);
    Point pen = size().center() + Point{-widthOf(glyphs), font_->lineHeight} * 0.5F;
    for (const BitmapGlyph* glyph : glyphs) {
        const Size size = glyph->rect.size;
        // The pen is at the top of the line and y runs upward. With the pen at 40, a glyph 20 high
        // and an offset of 5, the lower corner is at 40 - 5 - 20 = 15.
        const Point corner = pen + Point{glyph->offset.x, -glyph->offset.y - size.height};
        if (!glyph->rect.empty())
            painter.draw({texture_, glyph->rect, size, {}}, {corner, size});
        pen.x += static_cast<float>(glyph->advance);
    }
}

} // namespace kestrel
