#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"

#include <optional>
#include <string_view>

union SDL_Event;
struct SDL_KeyboardEvent;

namespace kestrel {

class Stage;
struct Viewport;

// Hands the mouse to the stage as a touch, and the keyboard to the node that has the focus.
class InputRelay {
public:
    explicit InputRelay(Stage& stage);

    void setViewport(const Viewport& viewport, float pixelsPerUnit);
    // False for an event that is none of the player's doing, and for a mouse that merely hovers.
    bool deliver(const SDL_Event& event, const Callback& back);
    // Ends a touch whose release the window will not see.
    void cancelTouch();
    // Runs the input method, beside the focused node, only while there is one.
    void followFocus();

private:
    Point toPoints(int x, int y) const;
    void compose(std::string_view text);
    void pressKey(const SDL_KeyboardEvent& event, const Callback& back);

    Stage& stage_;
    // From the desktop's units, in which the mouse is reported.
    Transform toPoints_;
    Point pointer_;
    bool touching_ = false;
    bool composing_ = false;
    std::optional<Rect> typingArea_;
};

} // namespace kestrel
