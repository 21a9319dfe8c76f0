#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace kestrel {

struct BitmapFontDescription;

// One line in a bitmap font (".fnt"), as large as its text and anchored at its centre.
// Characters that the font lacks are skipped.
class BitmapLabel : public Node {
public:
    BitmapLabel(Assets& assets, std::string_view font, std::string text = {});

    std::string_view kind() const override { return "bitmapLabel"; }
    std::string shownText() const override { return text_; }

    BitmapLabel& setText(std::string text);
    BitmapLabel& setFont(std::string_view font);

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<BitmapLabel>(*this); }

private:
    void measure();

    std::string text_;
    std::shared_ptr<const BitmapFontDescription> font_;
    // Loaded when first drawn.
    TexturePtr texture_;
};

} // namespace kestrel
