/*
 * Gives a test a stage with one scene, driven by simulated touches and frames of 1/60 second.
 * Boxes note their names in a shared list of clicks. Errors that the stage reports gather in a
 * second list, which must be empty when the test ends.
 */
#pragma once

#include "engine/graphics/Assets.h"
#include "engine/io/SearchPath.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Panel.h"

#include <gmock/gmock.h>

namespace kestrel {

class StageFixture : public testing::Test {
protected:
    StageFixture() {
        stage.setErrorHandler([this](const std::string& message) { errors.push_back(message); });
    }
    ~StageFixture() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    // A plain rectangle that notes its clicks. Its red tells it apart in a drawing.
    Panel& box(Node& parent, const std::string& name, Rect rect, std::uint8_t red = 0) {
        Panel& panel = parent.add<Panel>().setBackground({red, 0, 0});
        panel.setName(name).setPosition(rect.origin).setSize(rect.size);
        panel.onClick([this, name] { clicks.push_back(name); });
        return panel;
    }

    void tap(Point point) {
        stage.touch(TouchPhase::began, point);
        stage.touch(TouchPhase::ended, point);
    }

    void drag(Point from, Point to) {
        stage.touch(TouchPhase::began, from);
        for (int step = 1; step <= 10; ++step) {
            // Ten equal moves with a frame after each let time pass during the drag. The tenth
            // lands on the end point itself, as 10 / 10.F is 1.
            stage.touch(TouchPhase::moved, from + (to - from) * (step / 10.F));
            stage.advance(1.0 / 60);
        }
        stage.touch(TouchPhase::ended, to);
    }

    void pass(double seconds) {
        // Rounded to whole frames, so 0.1 seconds are 6 of them.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame)
            stage.advance(1.0 / 60);
    }

    DrawList paint(float pixelsPerPoint = 1) {
        DrawList list{.pixelsPerPoint = pixelsPerPoint};
        stage.paint(list);
        return list;
    }

    // The order matters: the assets take the files and random numbers, the stage takes the assets,
    // and the scene comes from the stage.
    SearchPath files{"no-package"};
    Random random{1};
    Assets assets{files, random};
    Stage stage{assets};
    Node& scene = stage.pushScene();
    std::vector<std::string> clicks;
    std::vector<std::string> errors;
};

} // namespace kestrel
