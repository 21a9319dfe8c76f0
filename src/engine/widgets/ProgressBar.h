#pragma once

#include "engine/widgets/Image.h"

namespace kestrel {

// A fill that is uncovered from the left, over the image's own picture as its track. Both share the slices.
class ProgressBar : public Image {
public:
    using Image::Image;

    std::string_view kind() const override { return "bar"; }

    ProgressBar& setFill(std::string picture);
    double percent() const { return percent_; }
    // Clamped to 0..100; what is not a number is 0.
    ProgressBar& setPercent(double percent);

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<ProgressBar>(*this); }

private:
    std::string fill_;
    double percent_ = 0;
};

} // namespace kestrel
