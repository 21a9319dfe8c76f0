/*
 * Fills the panel's area with its background colour when that has any alpha, then draws the
 * picture over it if one is named.
 */
#include "engine/widgets/Panel.h"

namespace kestrel {

Panel::Panel(Assets& assets) : Image(assets) {
    setAnchor(anchor::bottomLeft);
}

Panel& Panel::setBackground(Rgb color, float alpha) {
    background_ = color;
    alpha_ = alpha;
    return *this;
}

void Panel::draw(const Painter& painter) {
    if (alpha_ > 0)
        painter.fill({{}, size()}, background_, alpha_);
    if (!picture().empty())
        Image::draw(painter);
}

} // namespace kestrel
