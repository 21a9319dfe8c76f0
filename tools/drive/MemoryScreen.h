#pragma once

#include "engine/graphics/Compositor.h"
#include "engine/scene/Stage.h"

namespace kestrel {

// Does the work of a software window of 640x960, but for showing the picture.
class MemoryScreen {
public:
    void draw(const Stage& stage) {
        stage.paint(list_);
        compositor_.draw(list_, Canvas::of(pixels_));
    }

private:
    Pixels pixels_ = Pixels::filled(Stage::gameWidth, Stage::lowestHeight);
    DrawList list_;
    Compositor compositor_;
};

} // namespace kestrel
