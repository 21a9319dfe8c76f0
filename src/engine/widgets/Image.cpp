/*
 * Draws a picture that is given either by name or as a ready frame. A name sets the natural size
 * at once, and frame() asks for its texture; a given frame replaces the name. draw skips an image
 * outside the clip, and drawFrame then fits, mirrors and slices on its own copy of the painter.
 */
#include "engine/widgets/Image.h"

#include "engine/graphics/Assets.h"

namespace kestrel {

Image::Image(Assets& assets, std::string_view picture) : Node(assets) {
    setAnchor(anchor::center);
    setPicture(picture);
}

Image::Image(Assets& assets, SpriteFrame frame) : Image(assets) {
    setFrame(std::move(frame));
}

Image& Image::setPicture(std::string_view name) {
    // After setFrame the name is empty as well, so only the texture tells that there is a frame to
    // remove. Naming the current picture again keeps a rectangle set by setTextureRect.
    if (name == picture_ && (!name.empty() || !frame_.texture))
        return *this;
    const Size size = name.empty() ? Size{} : assets().pictureSize(name);
    picture_ = name;
    frame_ = {.source = {{}, size}, .size = size};
    setNaturalSize(size);
    return *this;
}

SpriteFrame Image::frame() const {
    SpriteFrame frame = frame_;
    if (!frame.texture && !picture_.empty())
        frame.texture = assets().lazyTexture(picture_);
    return frame;
}

Image& Image::setFrame(SpriteFrame frame) {
    // Otherwise setPicture would take the old name for the current one and do nothing.
    picture_.clear();
    frame_ = std::move(frame);
    setNaturalSize(frame_.size);
    return *this;
}

Image& Image::setTextureRect(const Rect& rect) {
    frame_.source = rect;
    frame_.size = rect.size;
    frame_.offset = {};
    setNaturalSize(rect.size);
    return *this;
}

Image& Image::setSlices(std::optional<Insets> borders) {
    slices_ = borders;
    return *this;
}

Image& Image::setFit(Fit fit) {
    fit_ = fit;
    return *this;
}

Image& Image::setFlipped(bool horizontally, bool vertically) {
    flippedX_ = horizontally;
    flippedY_ = vertically;
    return *this;
}

Image& Image::setBlend(Blend blend) {
    blend_ = blend;
    return *this;
}

Point Image::visibleCenter() const {
    return size().center() + Point{flippedX_ ? -frame_.offset.x : frame_.offset.x,
                                   flippedY_ ? -frame_.offset.y : frame_.offset.y};
}

bool Image::isInView(const Painter& painter) const {
    return !painter.transform.bounds({{}, size()}).intersection(painter.clip).empty();
}

void Image::draw(const Painter& painter) {
    if (isInView(painter))
        drawFrame(painter, frame(), {{}, size()});
}

void Image::drawFrame(const Painter& painter, const SpriteFrame& frame, Rect target) const {
    if (!frame.texture || frame.source.empty())
        return;
    Painter own = painter;
    if (fit_ != Fit::stretch) {
        // A frame of 100 by 50 in a target of 200 by 200 gives 2 and 4. Contain takes the 2 and
        // makes it 200 by 100; the larger scale makes it 400 by 200.
        const float across = target.size.width / frame.size.width;
        const float upward = target.size.height / frame.size.height;
        const float scale = fit_ == Fit::contain ? std::min(across, upward) : std::max(across, upward);
        const Size fitted{frame.size.width * scale, frame.size.height * scale};
        // Taken before the target changes, so that a larger picture is cut at the original edges.
        own.clip = own.clip.intersection(own.transform.bounds(target));
        target = {target.center() - fitted.center(), fitted};
    }
    // Mirrors about the node's middle: at a width of 100, an x of 30 goes to 100 - 30 = 70.
    if (flippedX_ || flippedY_)
        own.transform = own.transform *
                        Transform::translation({flippedX_ ? width() : 0, flippedY_ ? height() : 0}) *
                        Transform::scaling(flippedX_ ? -1 : 1, flippedY_ ? -1 : 1);
    if (slices_)
        own.drawSliced(frame, target, *slices_);
    else
        own.draw(frame, target, blend_);
}

} // namespace kestrel
