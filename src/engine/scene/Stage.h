#pragma once

#include "engine/scene/Node.h"

namespace kestrel {

class TouchRouter;
struct DrawList;

// The window's content: a stack of scenes, of which the top one runs, is drawn and takes input.
// A scene is a plain node as large as the game area, which is centred in a wider window.
class Stage {
public:
    static constexpr float gameWidth = 640;
    static constexpr float lowestHeight = 960;
    static constexpr float greatestHeight = 1136;

    using ErrorHandler = std::function<void(const std::string& message)>;

    explicit Stage(Assets& assets);
    ~Stage();

    // In points: at least as wide as the game area, and between the two heights.
    void setWindowSize(Size size);
    Size windowSize() const { return windowSize_; }
    Size gameSize() const { return {gameWidth, windowSize_.height}; }
    // Where the game area's bottom left lies in the window.
    Point globalOrigin() const { return {(windowSize_.width - gameWidth) / 2, 0}; }
    // As large as the window, behind the game area.
    Node& backdrop() { return *backdrop_; }

    // Each starts a new, empty scene and returns it. Covered scenes pause.
    Node& pushScene();
    Node& replaceScene();
    void popScene();
    void clearScenes();
    bool hasScene() const { return !scenes_.empty(); }
    Node& scene() const;

    // Speeds up actions and timers alike.
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }
    // Runs one frame's actions.
    void advance(double realSeconds);
    // Real seconds that advance() has been given in all.
    double elapsed() const { return elapsed_; }
    // Fills the list with the frame; the caller sets its pixelsPerPoint.
    void paint(DrawList& list) const;

    // Input, in the window's points.
    void touch(TouchPhase phase, Point windowPoint);
    void wheel(Point windowPoint, Point notches);
    // The node that a touch at this point of the scene would begin on, raw listeners aside.
    Node* nodeAt(Point scenePoint) const;

    // The node must be a TextTarget; null takes the focus away. So do a touch elsewhere and hiding the node.
    void setFocus(Node* node);
    Node* focus() const;
    void insertText(std::string_view text);
    void composeText(std::string_view text);
    void pressKey(Key key);

    // Every callback runs through guarded(), which hands what it throws to the error handler.
    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
    template <class Function>
    void guarded(const Function& function) const {
        try {
            function();
        } catch (const std::exception& error) {
            report(error.what());
        }
    }

private:
    friend class Node;

    void report(const std::string& message) const;
    void withFocus(const std::function<void(TextTarget&)>& deliver);

    Assets& assets_;
    Size windowSize_{gameWidth, lowestHeight};
    NodePtr backdrop_;
    std::vector<NodePtr> scenes_;
    std::vector<std::weak_ptr<Node>> animated_;
    // Detached nodes live until the next frame, so that a reference taken in a callback stays good.
    std::vector<NodePtr> retired_;
    std::unique_ptr<TouchRouter> touches_;
    std::weak_ptr<Node> focus_;
    ErrorHandler errorHandler_;
    double timeScale_ = 1;
    double elapsed_ = 0;
};

} // namespace kestrel
