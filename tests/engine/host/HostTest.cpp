/*
 * Checks how a window fits the stage, how often it ticks and how it turns SDL events into calls.
 * The fitting and the pacing are tested with plain numbers and a simulated clock. The window runs
 * its real loop without a display: events are queued first, one run handles them, and a shared
 * journal records which callbacks and text calls came out, in order.
 */
#include "engine/host/Desktop.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Viewport.h"
#include "engine/host/Window.h"
#include "tests/engine/graphics/PictureFixture.h"

#include <SDL.h>

namespace kestrel {
namespace {

using testing::ElementsAre;

// Where the scale is 0.75, a height of 751 pixels gives 1001.3 points, which is rounded up to
// 1002. The last window would show 1536 points at 0.5, but the stage stops at 1136. That is 568
// pixels, leaving 100 above and 100 below.
TEST(Viewport, FitsTheStageIntoAnyWindow) {
    const struct {
        int width, height;
        Viewport expected;
    } cases[] = {{640, 960, {{0, 0, 640, 960}, {640, 960}, 1}},
                 {640, 1031, {{0, 0, 640, 1031}, {640, 1031}, 1}},
                 {1280, 720, {{0, 0, 1280, 720}, {1280 / 0.75F, 960}, 0.75}},
                 {480, 751, {{0, 0, 480, 751}, {640, 1002}, 0.75}},
                 {320, 768, {{0, 100, 320, 668}, {640, 1136}, 0.5}}};
    for (const auto& [width, height, expected] : cases)
        EXPECT_EQ(Viewport::fitting(width, height), expected) << width << " by " << height;
    // The height stays 48 below the argument, as 768 - 48 = 720, unless the tallest stage is
    // reached first, as with 1440.
    EXPECT_EQ(openingSize(768), Size(480, 720));
    EXPECT_EQ(openingSize(1080), Size(640, 1032));
    EXPECT_EQ(openingSize(1440), Size(640, 1136));
    EXPECT_EQ(openingSize(2160), Size(1280, 2112));
}

TEST(FramePacer, TicksNoFasterThanThePictureNeeds) {
    FramePacer pacer;
    double now = 0;
    // The share of the window that each frame changes.
    constexpr double still = 0;
    constexpr double caret = 0.001;
    constexpr double scrolling = 0.5;
    // Counts the ticks in one simulated second. All calls share the pacer and the clock, so each
    // result depends on what went before, and some calls serve only to let the pace settle.
    const auto framesInASecond = [&](double changing) {
        int frames = 0;
        for (const double end = now + 1; now < end; ++frames) {
            // Jumps to the time the pacer asks for without sleeping. The added millisecond stands
            // for the frame's work and makes sure the loop ends.
            now = std::max(now, pacer.nextFrame()) + 0.001;
            pacer.frameRan(now, changing);
        }
        return frames;
    };
    EXPECT_NEAR(framesInASecond(scrolling), 29, 2);
    // The scrolling lingers a moment.
    framesInASecond(caret);
    EXPECT_NEAR(framesInASecond(caret), 15, 1);
    pacer.playerActed(now);
    EXPECT_NEAR(framesInASecond(caret), 60, 1);
    framesInASecond(still);
    EXPECT_NEAR(framesInASecond(still), 10, 1);
    // Still for longer, it slows further.
    EXPECT_NEAR(framesInASecond(still), 4, 1);
    pacer.setHidden(true);
    EXPECT_NEAR(framesInASecond(still), 1, 1);
    // Waking brings the next frame close even while the window is still hidden.
    pacer.wake();
    EXPECT_LT(pacer.nextFrame() - now, 0.02);
}

using Journal = std::vector<std::string>;

// Stands in the scene and takes the text focus, noting what reaches it. The journal is held by
// reference and belongs to the fixture.
struct Witness : Node, TextTarget {
    Witness(Assets& assets, Journal& notes) : Node(assets), journal(notes) {}

    void draw(const Painter&) override { ++drawn; }
    void insertText(std::string_view text) override { journal.push_back(fmt::format("text {}", text)); }
    void composeText(std::string_view text) override { journal.push_back(fmt::format("composing {}", text)); }
    void pressKey(Key key) override { journal.emplace_back(key == Key::backspace ? "backspace" : "key"); }
    void focusChanged(bool) override {}

    Journal& journal;
    int drawn = 0;
};

// The real loop on SDL's video driver that shows nothing. Half scale, with 100 points on either side.
class WindowTest : public PictureFixture {
protected:
    static WindowOptions headless() {
        // The driver must be chosen before SDL starts its video. This runs while the window's
        // arguments are evaluated, hence before its constructor.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return {"Test", Size{420, 480}};
    }

    static SDL_Event mouse(Uint32 type, int x, int y) {
        return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    }
    static SDL_Event key(SDL_Keycode code, Uint16 modifiers = 0) {
        return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}};
    }
    static SDL_Event change(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    // Only the pointer is captured, so the text has to outlive the callback, as a string literal
    // does.
    Callback noting(const char* what) {
        return [this, what] { journal.emplace_back(what); };
    }

    // Queues the events and runs the loop, which ends after one pass because it is told to quit.
    // Emptying the journal on return keeps the next call's notes apart.
    Journal frameAfter(std::vector<SDL_Event> events) {
        SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
        window.run({.back = noting("back"),
                    .background = noting("background"),
                    .foreground = noting("foreground"),
                    .shouldQuit = [] { return true; }});
        return std::exchange(journal, {});
    }

    Journal journal;
    Window window{stage, headless()};
    Witness& witness = scene.add<Witness>(journal);
};

TEST_F(WindowTest, TheMouseTouchesThePointUnderIt) {
    EXPECT_EQ(stage.windowSize(), Size(840, 960));
    witness.setSize({20, 20}).setPosition({200, 100}).onClick(noting("click"));
    // At half scale x 155 is 310 points, less the 100 at the side, so 210. From the bottom y is
    // 480 - 425 = 55 pixels, or 110 points. That is within the witness, while x 165 gives 230 and
    // misses it.
    const SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN, 155, 425);
    const SDL_Event up = mouse(SDL_MOUSEBUTTONUP, 155, 425);
    EXPECT_THAT(frameAfter({down, up}), ElementsAre("click"));
    EXPECT_THAT(frameAfter({down, mouse(SDL_MOUSEBUTTONUP, 165, 425)}), ElementsAre());
    EXPECT_THAT(frameAfter({down, change(SDL_WINDOWEVENT_FOCUS_LOST), up}), ElementsAre());
}

TEST_F(WindowTest, KeysReachTheFocusAndEscapeLeavesItBeforeGoingBack) {
    stage.setFocus(&witness);
    desktop::setClipboardText("pasted");
    // The backspace during the composition leaves no entry of its own, while the one after the
    // committed text does.
    EXPECT_THAT(frameAfter({{.edit = {.type = SDL_TEXTEDITING, .text = "ni"}},
                            key(SDLK_BACKSPACE),
                            {.text = {.type = SDL_TEXTINPUT, .text = "你"}},
                            key(SDLK_BACKSPACE),
                            key(SDLK_v, KMOD_LCTRL)}),
                ElementsAre("composing ni", "composing ", "text 你", "backspace", "text pasted"));
    EXPECT_TRUE(SDL_IsTextInputActive());
    // The first Escape only takes the focus away, so a single "back" is noted.
    EXPECT_THAT(frameAfter({key(SDLK_ESCAPE), key(SDLK_ESCAPE)}), ElementsAre("back"));
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowTest, TicksButDrawsNothingWhileMinimised) {
    EXPECT_THAT(frameAfter({change(SDL_WINDOWEVENT_MINIMIZED), change(SDL_WINDOWEVENT_HIDDEN)}),
                ElementsAre("background"));
    window.run({.frame = noting("frame"), .shouldQuit = [] { return true; }});
    EXPECT_EQ(witness.drawn, 0);
    // The "frame" entry is left from the run above, which did not empty the journal.
    EXPECT_THAT(frameAfter({change(SDL_WINDOWEVENT_RESTORED)}), ElementsAre("frame", "foreground"));
    EXPECT_EQ(witness.drawn, 1);
}

TEST_F(WindowTest, ClosingEndsTheLoopUnlessTheGameWantsASay) {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    // With no callbacks given, the quit event alone ends the loop.
    window.run({});
    SDL_PushEvent(&quit);
    // Now the quit event only asks, and the loop goes on until the journal holds three notes. Each
    // frame wakes the window for the next.
    window.run({.frame = [&] { journal.emplace_back("frame"), window.waker()(); },
                .quitRequested = noting("asked"),
                .shouldQuit = [&] { return journal.size() == 3; }});
    EXPECT_THAT(journal, ElementsAre("asked", "frame", "frame"));
    EXPECT_FALSE(desktop::openUrl("file:///etc/passwd"));
}

} // namespace
} // namespace kestrel
