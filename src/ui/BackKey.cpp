/*
 * Turns a press of the back key into an ordinary tap. The scene is searched depth first from its
 * root for a button of a known name that a touch at its centre would reach. That touch then goes
 * through the stage, so the button's own click handling does the closing.
 */
#include "ui/BackKey.h"

#include "engine/scene/Stage.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace kestrel {
namespace {

// An alert's other buttons may say yes, so only its cancel button is a way back.
constexpr std::array<std::string_view, 1> alertWaysBack{"btn_cancel"};
constexpr std::array<std::string_view, 5> dialogWaysBack{"btn_cancel", "btn_close", "btn_close_1",
                                                         "btn_close1", "Button_close"};

bool canTapWayBack(const Stage& stage, const Node& button) {
    if (!button.isShown() || !button.enabled())
        return false;
    // The node found may be a part within the button, hence isInside(). A window lying over the
    // button yields a foreign node and rules it out.
    const Node* hit = stage.nodeAt(button.worldBounds().center());
    return hit && hit->isInside(button);
}

Node* findWayBack(const Stage& stage, Node& node, std::span<const std::string_view> names) {
    if (!node.visible())
        return nullptr;
    // A named button that cannot be tapped does not end the search: its children and the nodes
    // after it are still tried.
    if (std::ranges::find(names, node.name()) != names.end() && canTapWayBack(stage, node))
        return &node;
    for (const NodePtr& child : node.children())
        if (Node* found = findWayBack(stage, *child, names))
            return found;
    return nullptr;
}

} // namespace

bool tapWayBack(Stage& stage, bool alertShown) {
    const std::span<const std::string_view> names = alertShown
                                                        ? std::span<const std::string_view>(alertWaysBack)
                                                        : std::span<const std::string_view>(dialogWaysBack);
    Node* button = findWayBack(stage, stage.scene(), names);
    if (!button)
        return false;
    // touch() takes the point with the stage's global origin added, nodeAt() without it.
    const Point point = button->worldBounds().center() + stage.globalOrigin();
    stage.touch(TouchPhase::began, point);
    stage.touch(TouchPhase::ended, point);
    return true;
}

} // namespace kestrel
