/*
 * Compares the client with the server, and samples the picture frames shown inside a widget by
 * walking its tree at short intervals.
 */
#include "tests/journeys/Journey.h"

#include "engine/widgets/Image.h"
#include "tools/drive/InStep.h"

namespace kestrel {

void expectInStepWithServer(Driver& player) {
    EXPECT_THAT(differencesFromServer(player), IsEmpty());
}

std::set<ShownFrame> framesShownWithin(Driver& player, std::string_view path, double seconds) {
    std::set<ShownFrame> seen;
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (const auto* picture = dynamic_cast<const Image*>(&node)) {
            const SpriteFrame frame = picture->frame();
            // The texture's address serves as its identity and is not owned, so it is fit for
            // comparing but not for use.
            seen.emplace(frame.texture.get(), frame.source.origin.x, frame.source.origin.y);
        }
        for (const NodePtr& child : node.children())
            collect(*child);
    };
    constexpr double step = 0.1;
    for (double waited = 0; waited < seconds; waited += step) {
        player.wait(step);
        // The widget is looked up anew after each step, so one that was replaced meanwhile is
        // still followed.
        collect(player.widget(path));
    }
    return seen;
}

} // namespace kestrel
