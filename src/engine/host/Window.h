#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"
#include "engine/graphics/Texture.h"

#include <optional>
#include <string>

namespace kestrel {

class Stage;

struct WindowOptions {
    std::string title;
    // In the desktop's units. Without one, the window is fitted to the screen.
    std::optional<Size> size;
    TexturePtr icon;
};

// What the main loop calls, each under Stage::guarded(). Any of them may be left empty.
struct HostHooks {
    // The game's tick. It advances the stage by its own clock, and goes on while the window is minimised.
    Callback frame;
    // Escape, when no text input has the focus.
    Callback back;
    Callback background;
    Callback foreground;
    // The close button, SIGINT or SIGTERM. Without this hook they end the loop.
    Callback quitRequested;
    // Asked after every frame.
    std::function<bool()> shouldQuit;
};

// Shows a stage on the desktop and feeds it the mouse and the keyboard. With no display it shows nothing.
class Window {
public:
    // Gives the stage its size at once.
    Window(Stage& stage, const WindowOptions& options);
    ~Window();

    // The main loop. It may be run again after it has returned.
    void run(const HostHooks& hooks);
    // Brings the next frame forward. Safe to call from any thread, and after the window is gone.
    Callback waker() const;

private:
    class Loop;

    std::unique_ptr<Loop> loop_;
};

} // namespace kestrel
