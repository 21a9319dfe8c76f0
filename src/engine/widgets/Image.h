#pragma once

#include "engine/graphics/Painter.h"
#include "engine/scene/Node.h"

namespace kestrel {

// A picture or a sheet's frame, anchored at its centre. It is as large as what it shows until given a size.
class Image : public Node {
public:
    // How a picture meets a given size: distorted, whole with room to spare, or cropped.
    enum class Fit { stretch, contain, cover };

    explicit Image(Assets& assets, std::string_view picture = {});
    Image(Assets& assets, SpriteFrame frame);

    std::string_view kind() const override { return "image"; }

    // The resource name last given to setPicture().
    const std::string& picture() const { return picture_; }
    // Throws when the file is missing; "" shows nothing. The pixels are needed only while in view.
    Image& setPicture(std::string_view name);
    SpriteFrame frame() const;
    Image& setFrame(SpriteFrame frame);
    // Shows a part of the picture, in its pixels, measured from its top left.
    Image& setTextureRect(const Rect& rect);
    // Makes it nine-slice: these borders keep their size.
    Image& setSlices(std::optional<Insets> borders);
    Image& setFit(Fit fit);
    Image& setFlipped(bool horizontally, bool vertically = false);
    Image& setBlend(Blend blend);

    // The centre of a trimmed frame's visible part, in the image's coordinates.
    Point visibleCenter() const;

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<Image>(*this); }
    bool isInView(const Painter& painter) const;
    void drawFrame(const Painter& painter, const SpriteFrame& frame, Rect target) const;

private:
    std::string picture_;
    SpriteFrame frame_;
    std::optional<Insets> slices_;
    Blend blend_ = Blend::normal;
    Fit fit_ = Fit::stretch;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace kestrel
