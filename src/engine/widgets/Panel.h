#pragma once

#include "engine/widgets/Image.h"

namespace kestrel {

// A container, anchored at its bottom left, over a plain colour, a picture, or nothing.
class Panel : public Image {
public:
    explicit Panel(Assets& assets);

    std::string_view kind() const override { return "panel"; }

    Panel& setBackground(Rgb color, float alpha = 1);

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<Panel>(*this); }

private:
    Rgb background_;
    float alpha_ = 0;
};

} // namespace kestrel
