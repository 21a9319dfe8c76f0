#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string_view>

namespace kestrel {

enum class TouchPhase { began, moved, ended, cancelled };

// Points are in the scene's coordinates.
struct Touch {
    TouchPhase phase = TouchPhase::began;
    Point point;
    Point start;
    // Since the previous event of this touch.
    Point step;
};

// Hears every touch that reaches its node's place in the drawing order, wherever on the screen it lies.
struct TouchListener {
    // True claims the touch; only then are the others called.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    // Keeps a claimed touch from everything below.
    bool swallows = false;
};

enum class Key { backspace, erase, left, right, home, end, enter, tab };

// A node that can hold the keyboard focus.
class TextTarget {
public:
    virtual ~TextTarget() = default;

    // Typed or pasted.
    virtual void insertText(std::string_view text) = 0;
    // What an input method is still composing; "" when it has finished.
    virtual void composeText(std::string_view text) = 0;
    virtual void pressKey(Key key) = 0;
    virtual void focusChanged(bool focused) = 0;
};

} // namespace kestrel
