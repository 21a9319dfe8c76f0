#pragma once

#include "engine/graphics/Assets.h"
#include "engine/graphics/Painter.h"
#include "engine/io/SearchPath.h"
#include "engine/scene/Stage.h"
#include "engine/text/Fonts.h"

#include <gtest/gtest.h>

namespace kestrel {

class TextFixture : public testing::Test {
protected:
    TextFixture() {
        stage.setErrorHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }

    DrawList paint(float pixelsPerPoint = 1) {
        DrawList list{.pixelsPerPoint = pixelsPerPoint};
        stage.paint(list);
        return list;
    }

    SearchPath files{"no-package"};
    Random random{1};
    Assets assets{files, random};
    Stage stage{assets};
    Node& scene = stage.pushScene();
};

} // namespace kestrel
