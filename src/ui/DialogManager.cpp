/*
 * Puts views on the scene by route name and takes them off again. Opening attaches the root before
 * the route's callback runs, so onShow() works on a dialog that already has its parent. Closing
 * only detaches the root, and the view stays in the cache for the next opening.
 */
#include "ui/DialogManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "ui/Game.h"
#include "ui/ZOrder.h"

namespace kestrel {

void popIn(Node& root) {
    constexpr int entranceTag = 9001;
    constexpr double seconds = 0.16;
    constexpr float firstScale = 0.9F;
    if (Node* frame = root.find("pnl_frame")) {
        // Reopened within the 0.16 seconds, the frame would otherwise have two scalings at work on
        // it.
        frame->stopAction(entranceTag);
        frame->setScale(firstScale).run(act::scaleTo(seconds, 1, ease::backOut), entranceTag);
    }
}

void DialogManager::open(std::string_view name, const View* parent, const std::function<void(View&)>& show) {
    View* dialog = obtain(name);
    if (!dialog)
        return toastNotAvailable();

    Node& root = dialog->root();
    // Read before addChild(), which would blur the difference: a dialog already on screen is
    // filled anew without repeating its entrance.
    const bool wasShown = dialog->isShown();
    if (root.parent())
        debugLog("WARN: dialog {} showed twice!", name);
    (parent ? parent->root() : game_.stage.scene()).addChild(root.shared_from_this(), ZORDER::DIALOG);
    try {
        show(*dialog);
    } catch (...) {
        root.removeFromParent(Cleanup::no);
        throw;
    }
    if (!wasShown)
        popIn(root);
}

void DialogManager::closeDialog(std::string_view name) {
    if (const View* dialog = find(name))
        dialog->root().removeFromParent(Cleanup::no);
}

bool DialogManager::isShowing() const {
    return std::ranges::any_of(views_, [](const auto& entry) { return entry.second->isShown(); });
}

bool DialogManager::isShowing(std::string_view name) const {
    const View* dialog = find(name);
    return dialog && dialog->isShown();
}

} // namespace kestrel
