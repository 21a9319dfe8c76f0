#pragma once

#include "engine/scene/Node.h"

namespace kestrel {

// Keeps a part of a layout, such as a dialog's body, no higher than a view inside it needs: the part gives up
// what the view would leave empty. The height that the layout gave it is the most it takes.
class FittedHeight {
public:
    FittedHeight(Node& part, const Node& view);

    void fit(float contentHeight);
    // Around a node that floats in the view, such as its note that nothing is there, with room to breathe.
    void fitAround(const Node& floating) { fit(floating.height() + 2 * breathingRoom); }
    // The layout's height again.
    void reset() { setHeight(tallest_); }

private:
    void setHeight(Extent height);

    static constexpr float breathingRoom = 24;

    Node& part_;
    const Node& view_;
    Extent tallest_;
};

} // namespace kestrel
