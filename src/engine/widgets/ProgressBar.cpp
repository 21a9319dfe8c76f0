/*
 * Draws the image as a track, then the fill picture over it at the bar's full size, cut off at the
 * percentage by a narrower clip.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/graphics/Assets.h"

namespace kestrel {

ProgressBar& ProgressBar::setFill(std::string picture) {
    fill_ = std::move(picture);
    return *this;
}

ProgressBar& ProgressBar::setPercent(double percent) {
    percent_ = percent > 0 ? std::min(percent, 100.0) : 0;
    return *this;
}

void ProgressBar::draw(const Painter& painter) {
    Image::draw(painter);
    if (percent_ == 0 || fill_.empty())
        return;
    // Clipping leaves the fill unsqueezed: at 25 percent, a bar 200 wide shows the left 50.
    Painter uncovered = painter;
    uncovered.clip =
        painter.clip.intersection(painter.transform.bounds({{}, {width() * percent_ / 100, height()}}));
    drawFrame(uncovered, SpriteFrame::whole(assets().lazyTexture(fill_)), {{}, size()});
}

} // namespace kestrel
