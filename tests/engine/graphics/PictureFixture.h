#pragma once

#include "engine/formats/SheetDescription.h"
#include "engine/graphics/Assets.h"
#include "engine/graphics/Snapshot.h"
#include "engine/io/SearchPath.h"
#include "engine/scene/Stage.h"

namespace kestrel {

// A running scene over a package that each test fills itself.
class PictureFixture : public testing::Test {
protected:
    static constexpr std::uint32_t black = 0xFF000000;
    static constexpr std::uint32_t red = 0xFFFF0000;
    static constexpr std::uint32_t green = 0xFF00FF00;

    Path file(std::string_view name) const { return package.path() / name; }

    // Two frames of 10 by 10: "<stem>/1" is red and "<stem>/2" green.
    void writeSheet(const std::string& stem) const {
        Pixels pixels = Pixels::filled(10, 20, red);
        std::fill_n(pixels.row(10), 100, green);
        savePng(pixels, file(stem + "0.png"));
        const SheetDescription sheet{{{stem + "/1", {{0, 0}, {10, 10}}, {}, {10, 10}},
                                      {stem + "/2", {{0, 10}, {10, 10}}, {}, {10, 10}}}};
        writeFile(file(stem + "0.plist"), sheet.write());
    }

    DrawList painted() const {
        DrawList list;
        stage.paint(list);
        return list;
    }

    // Of the pixel whose bottom left lies at this point of the scene.
    std::uint32_t colorAt(int x, int y) const {
        const Pixels pixels = render(painted());
        return pixels.row(pixels.height - 1 - y)[x];
    }

    void SetUp() override {
        stage.setErrorHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }

    TemporaryFolder package;
    SearchPath files{package.path()};
    Random random{1};
    Assets assets{files, random};
    Stage stage{assets};
    Node& scene = stage.pushScene();
};

inline auto failsNaming(const std::string& name) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name));
}

} // namespace kestrel
