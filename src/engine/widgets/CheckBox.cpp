/*
 * Draws the box as an Image and, while it is checked, lays the mark's picture over its whole area.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/graphics/Assets.h"

namespace kestrel {

CheckBox::CheckBox(Assets& assets) : Image(assets) {
    setTouchable(true);
}

CheckBox& CheckBox::setMark(std::string picture) {
    mark_ = std::move(picture);
    return *this;
}

CheckBox& CheckBox::setChecked(bool checked) {
    checked_ = checked;
    return *this;
}

void CheckBox::draw(const Painter& painter) {
    Image::draw(painter);
    // Without a mark, a checked box looks like a clear one.
    if (checked_ && !mark_.empty())
        painter.draw(SpriteFrame::whole(assets().lazyTexture(mark_)), {{}, size()});
}

} // namespace kestrel
