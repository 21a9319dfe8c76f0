#pragma once

#include "engine/graphics/Painter.h"
#include "engine/scene/Node.h"

namespace kestrel {

// A picture or a sheet's frame, anchored at its centre. It is as large as what it shows until given a size.
class Image : public Node {
public:
    explicit Image(Assets& assets, std::string_view picture = {});
    Image(Assets& assets, SpriteFrame frame);

    std::string_view kind() const override { return "image"; }

    // The resource name last given to setPicture().
    const std::string& picture() const { return picture_; }
    // Throws when the file is missing; "" shows nothing. The pixels are loaded when first needed.
    Image& setPicture(std::string_view name);
    const SpriteFrame& frame();
    Image& setFrame(SpriteFrame frame);
    // Shows a part of the picture, in its pixels, measured from its top left.
    Image& setTextureRect(const Rect& rect);
    // Makes it nine-slice: these borders keep their size.
    Image& setSlices(std::optional<Insets> borders);
    // Within a given size, keeps the picture's proportions in place of stretching it.
    Image& setKeepsAspect(bool keeps);
    Image& setFlipped(bool horizontally, bool vertically = false);
    Image& setBlend(Blend blend);

    // The centre of a trimmed frame's visible part, in the image's coordinates.
    Point visibleCenter();

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<Image>(*this); }
    void drawFrame(const Painter& painter, const SpriteFrame& frame, Rect target) const;

private:
    std::string picture_;
    SpriteFrame frame_;
    std::optional<Insets> slices_;
    Blend blend_ = Blend::normal;
    bool keepsAspect_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace kestrel
