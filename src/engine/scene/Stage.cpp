/*
 * Runs a stack of scenes, where the top one holds the stage pointer that lets its nodes get frames
 * and count as shown. A frame frees the nodes retired earlier, drops a hidden focus and advances
 * the nodes registered as animated; painting then walks the backdrop and the top scene in drawing
 * order. Input is shifted from window to scene coordinates for the touch router, or handed to the
 * focused text target.
 */
#include "engine/scene/Stage.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/graphics/Assets.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/TouchRouter.h"

namespace kestrel {

Stage::Stage(Assets& assets)
    : assets_(assets), backdrop_(std::make_shared<Node>(assets)),
      touches_(std::make_unique<TouchRouter>(*this)) {
    backdrop_->setSize(windowSize_);
}

Stage::~Stage() {
    clearScenes();
}

void Stage::setWindowSize(Size size) {
    // A window of 500 by 1200 becomes 640 by 1136.
    windowSize_ = {std::max(size.width, gameWidth), std::clamp(size.height, lowestHeight, greatestHeight)};
    backdrop_->setSize(windowSize_);
    // Covered scenes are resized too, so they fit when they come back on top.
    for (const NodePtr& each : scenes_)
        guarded([&] { each->setSize(gameSize()); });
}

Node& Stage::pushScene() {
    // Losing the stage pauses the covered scene; its actions stay in their lists and go on when
    // popScene() uncovers it.
    if (hasScene())
        scene().setStage(nullptr);
    scenes_.push_back(std::make_shared<Node>(assets_));
    scene().setName("scene").setSize(gameSize()).setStage(this);
    return scene();
}

Node& Stage::replaceScene() {
    if (hasScene())
        popScene();
    return pushScene();
}

void Stage::popScene() {
    scene().cleanUp();
    scene().setStage(nullptr);
    // Kept until the next frame, since the call may come from a handler inside this very scene.
    retired_.push_back(scenes_.back());
    scenes_.pop_back();
    if (hasScene())
        scene().setStage(this);
}

void Stage::clearScenes() {
    while (hasScene())
        popScene();
    touches_ = std::make_unique<TouchRouter>(*this);
    backdrop_->removeAllChildren();
    // Comes after the popping, which fills this list again.
    retired_.clear();
    timeScale_ = 1;
}

Node& Stage::scene() const {
    if (!hasScene())
        throw Error("No scene is running");
    return *scenes_.back();
}

void Stage::advance(double realSeconds) {
    // Moved out before clearing, so that anything retired while these nodes are destroyed goes
    // into a fresh list.
    std::exchange(retired_, {}).clear();
    elapsed_ += realSeconds;
    if (const Node* focused = focus(); focused && !focused->isShown())
        setFocus(nullptr);

    // Nodes that begin to need frames during this one come first in the next.
    const FrameTime time{realSeconds * timeScale_, realSeconds};
    // By index with a fixed count, because nodes may register during the loop and make the vector
    // reallocate.
    for (std::size_t index = 0, count = animated_.size(); index < count; ++index)
        if (const NodePtr node = animated_[index].lock(); node && node->stage_)
            node->advance(time);

    // A detached node drops out here and registers again through setStage() when it returns.
    std::erase_if(animated_, [](const std::weak_ptr<Node>& each) {
        const NodePtr node = each.lock();
        if (node)
            node->getsFrames_ = node->stage_ && node->needsFrames();
        return !node || !node->getsFrames_;
    });
}

// The workers make the pixels of new pictures while the nodes go on drawing, and the list waits for them at
// its end. A picture that cannot be made fails its own quads, not the frame.
void Stage::paint(DrawList& list) const {
    list.size = windowSize_;
    list.quads.clear();
    list.jobs = &assets_.jobs();
    const NodeVisitor draw = [this](Node& node, const Painter& painter) {
        // A node skipped here still has its children visited.
        if (painter.opacity > 0 && !painter.clip.empty())
            guarded([&] { node.draw(painter); });
    };
    if (windowSize_.width > gameWidth)
        visitInDrawOrder(*backdrop_, {.list = &list, .clip = {{}, windowSize_}}, draw);
    if (hasScene())
        visitInDrawOrder(scene(),
                         {.list = &list,
                          .transform = Transform::translation(globalOrigin()),
                          .clip = {globalOrigin(), gameSize()}},
                         draw);
    list.makePixels([this](const std::exception& failure) { report(failure.what()); });
}

void Stage::touch(TouchPhase phase, Point windowPoint) {
    // In a window 800 wide the game area starts at 80, so x 100 becomes 20.
    touches_->touch(phase, windowPoint - globalOrigin());
}

void Stage::wheel(Point windowPoint, Point notches) {
    touches_->wheel(windowPoint - globalOrigin(), notches);
}

Node* Stage::nodeAt(Point scenePoint) const {
    return touches_->nodeAt(scenePoint);
}

void Stage::setFocus(Node* node) {
    // Holds the former node through its callback. focus_ changes before either callback, so both
    // see the new focus, and withFocus() reads it again in case the first one moved it.
    const NodePtr former = focus_.lock();
    if (former.get() == node)
        return;
    focus_ = node ? node->weak_from_this() : std::weak_ptr<Node>();
    if (auto* target = dynamic_cast<TextTarget*>(former.get()))
        guarded([target] { target->focusChanged(false); });
    withFocus([](TextTarget& target) { target.focusChanged(true); });
}

Node* Stage::focus() const {
    return focus_.lock().get();
}

void Stage::withFocus(const std::function<void(TextTarget&)>& deliver) {
    // The shared pointer keeps the target alive even if the delivery removes it from the tree.
    const NodePtr node = focus_.lock();
    if (auto* target = dynamic_cast<TextTarget*>(node.get()))
        guarded([&] { deliver(*target); });
}

void Stage::insertText(std::string_view text) {
    withFocus([text](TextTarget& target) { target.insertText(text); });
}

void Stage::composeText(std::string_view text) {
    withFocus([text](TextTarget& target) { target.composeText(text); });
}

void Stage::pressKey(Key key) {
    withFocus([key](TextTarget& target) { target.pressKey(key); });
}

void Stage::report(const std::string& message) const {
    try {
        if (errorHandler_)
            return errorHandler_(message);
    } catch (const std::exception& error) {
        // A handler that throws has its own error logged, and then the message it was given.
        logLine(error.what());
    }
    logLine(message);
}

} // namespace kestrel
