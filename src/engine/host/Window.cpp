/*
 * Owns the desktop window and runs the main loop: it handles events until the pacer's next frame
 * is due, calls the frame hook, paints the stage, and tells the pacer what share of the window
 * changed. Input goes to the stage through the relay, while window events refit, redraw or hide
 * the picture. All of this happens on the thread that calls run; other threads reach the loop
 * through the waker.
 */
#include "engine/host/Window.h"

#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/graphics/Surface.h"
#include "engine/host/FramePacer.h"
#include "engine/host/InputRelay.h"
#include "engine/host/Screen.h"
#include "engine/host/Video.h"
#include "engine/host/Viewport.h"
#include "engine/scene/Stage.h"

#include <SDL.h>

namespace kestrel {
namespace {

using WindowPtr = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

constexpr int narrowest = 240;
constexpr int lowest = 360;

Size sizeForScreen(const Video& video) {
    SDL_Rect screen{};
    if (!video.hasDisplay() || SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return {Stage::gameWidth, Stage::lowestHeight};
    return openingSize(screen.h);
}

// Hidden, because SDL makes the window anew when it tries a graphics driver on it.
WindowPtr createWindow(const Video& video, const WindowOptions& options) {
    const Size size = options.size ? *options.size : sizeForScreen(video);
    WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(size.width), static_cast<int>(size.height),
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                     SDL_DestroyWindow);
    if (!window)
        throw Error("cannot open a window: {}", SDL_GetError());
    return window;
}

} // namespace

// Borrows the stage, which must outlive it. Events, hooks and drawing share its members, so a
// viewport set by an event is in place for the next frame.
class Window::Loop {
public:
    Loop(Stage& stage, const WindowOptions& options)
        : stage_(stage), window_(createWindow(video_, options)), input_(stage) {
        if (video_.hasDisplay())
            screen_ = openGpuScreen(*window_);
        if (!screen_)
            screen_ = openSoftwareScreen(*window_);
        SDL_SetWindowMinimumSize(window_.get(), narrowest, lowest);
        if (options.icon)
            SDL_SetWindowIcon(window_.get(), toSurface(options.icon->pixels()).get());
        // Drops what was queued while the window was hidden or made anew. A stale hidden event
        // could otherwise call the background hook; no size is lost, as fitStage measures the
        // window itself.
        SDL_FlushEvent(SDL_WINDOWEVENT);
        SDL_ShowWindow(window_.get());
        fitStage();
    }

    void run(const HostHooks& hooks) {
        hooks_ = hooks;
        // Reset so that a loop ended by the close button can run again. The body runs before the
        // first test, so each run gives at least one frame.
        closed_ = false;
        pacer_.wake();
        do {
            awaitFrame();
            runFrame();
        } while (!closed_ && !(hooks_.shouldQuit && hooks_.shouldQuit()));
        hooks_ = {};
    }

    Callback waker() const { return video_.waker(); }

private:
    void call(const Callback& hook) {
        if (hook)
            stage_.guarded(hook);
    }

    void awaitFrame() {
        SDL_Event event;
        while (true) {
            // Worked out on each pass, because an event may have brought the next frame nearer. A
            // wait below 0 counts as 0, so events already queued are still handled before a late
            // frame.
            const double wait = pacer_.nextFrame() - clock_.steady();
            if (video_.waitForEvent(event, wait))
                stage_.guarded([&] { handle(event); });
            else if (clock_.steady() >= pacer_.nextFrame())
                return;
        }
    }

    void runFrame() {
        const double began = clock_.steady();
        call(hooks_.frame);
        // Comes after the hook, which may have moved the focus or the node that has it.
        input_.followFocus();
        double changedShare = 0;
        if (!minimised_)
            stage_.guarded([&] { changedShare = draw(); });
        pacer_.frameRan(began, changedShare);
    }

    double draw() {
        list_.quads.clear();
        list_.pixelsPerPoint = viewport_.pixelsPerPoint;
        stage_.paint(list_);
        const std::int64_t drawn = screen_->show(list_, viewport_.area);
        // 24,000 new pixels in a window of 96,000 give 0.25. The lower bound of 1 avoids a
        // division by zero when the window has no pixels.
        return static_cast<double>(drawn) /
               static_cast<double>(std::max<std::int64_t>(screen_->extent().area(), 1));
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            // Without a hook the request ends the loop; with one, the loop goes on and the hook's
            // owner can end it through shouldQuit.
            closed_ = !hooks_.quitRequested;
            call(hooks_.quitRequested);
            return pacer_.wake();
        case SDL_USEREVENT:
            return pacer_.wake();
        case SDL_RENDER_DEVICE_RESET:
            return screen_->deviceLost();
        case SDL_WINDOWEVENT:
            return handle(event.window);
        default:
            // Only events that the relay accepts count as play, so a hovering mouse does not.
            if (input_.deliver(event, hooks_.back))
                pacer_.playerActed(clock_.steady());
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            return fitStage();
        case SDL_WINDOWEVENT_EXPOSED:
            return redraw();
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return input_.cancelTouch();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return setMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return setMinimised(false);
        default:
            return;
        }
    }

    void setMinimised(bool minimised) {
        // SDL can report one change in two events, such as restored and shown; the hooks run once
        // for it.
        if (std::exchange(minimised_, minimised) == minimised)
            return;
        pacer_.setHidden(minimised);
        input_.cancelTouch();
        redraw();
        call(minimised ? hooks_.background : hooks_.foreground);
    }

    void fitStage() {
        int unitsWide = 0;
        SDL_GetWindowSize(window_.get(), &unitsWide, nullptr);
        const Box pixels = screen_->extent();
        viewport_ = Viewport::fitting(pixels.width(), pixels.height());
        // The relay needs the ratio because the mouse is reported in units: 800 pixels across 400
        // units give 2. A width of 0 is taken as 1.
        input_.setViewport(viewport_,
                           static_cast<float>(pixels.width()) / static_cast<float>(std::max(unitsWide, 1)));
        redraw();
        stage_.setWindowSize(viewport_.points);
    }

    void redraw() {
        screen_->invalidate();
        pacer_.wake();
    }

    Stage& stage_;
    // Stands before the members that need it. C++ builds members in this order and destroys them
    // in reverse, so the screen goes before its window, and the window before SDL's video system.
    Video video_;
    WindowPtr window_;
    std::unique_ptr<Screen> screen_;
    InputRelay input_;
    HostHooks hooks_;
    SystemClock clock_;
    FramePacer pacer_;
    Viewport viewport_;
    DrawList list_;
    bool minimised_ = false;
    bool closed_ = false;
};

Window::Window(Stage& stage, const WindowOptions& options) : loop_(std::make_unique<Loop>(stage, options)) {}

// Defined here, where Loop is complete, as unique_ptr needs that to delete it.
Window::~Window() = default;

void Window::run(const HostHooks& hooks) {
    loop_->run(hooks);
}

Callback Window::waker() const {
    return loop_->waker();
}

} // namespace kestrel
