#pragma once

#include "engine/graphics/Assets.h"
#include "engine/graphics/Snapshot.h"
#include "engine/io/SearchPath.h"
#include "engine/scene/Stage.h"
#include "tests/fuzz/targets/Target.h"

namespace kestrel::fuzz {

// Shows a node the way the game would, in a small picture.
struct Studio {
    void show(const NodePtr& node) {
        Stage stage(assets);
        stage.pushScene().addChild(node);
        stage.advance(1.0 / 60);
        DrawList list{.pixelsPerPoint = 0.125F};
        stage.paint(list);
        render(list);
        stage.nodeAt({320, 480});
    }

    SearchPath files{installedPackage()};
    Random random{1};
    Assets assets{files, random};
};

// A target's read, by one reader that it keeps.
template <class Reader>
auto reading() {
    return [reader = std::make_shared<Reader>()](std::string_view input) { reader->read(input); };
}

} // namespace kestrel::fuzz
