#pragma once

namespace kestrel {

// Decides when the next frame is due: the game stays open all day, so it ticks no faster than it must.
// All times are seconds on one steady clock.
class FramePacer {
public:
    static constexpr double handInterval = 1.0 / 60;
    static constexpr double ambientInterval = 1.0 / 30;
    // While what moves is small, as a caret, a glint or a sparkle: a frame costs the same walk and comparison
    // of the whole stage however little of it changes.
    static constexpr double smallMotionInterval = 1.0 / 15;
    static constexpr double stillInterval = 1.0 / 10;
    // Once a screen has been still for a while. A timer's first change, as a countdown's, then shows a
    // quarter of a second late at most; input and replies wake the loop at once.
    static constexpr double dormantInterval = 1.0 / 4;
    // The idle loop goes on, and nobody sees it.
    static constexpr double hiddenInterval = 1.0;
    // Of the window's pixels, what a frame may draw anew and still count as a small motion.
    static constexpr double smallMotionShare = 1.0 / 32;

    void playerActed(double now);
    // Asks for one early frame.
    void wake() { woken_ = true; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    // The share of the window's pixels that the frame drew anew: 0 when nothing changed, 1 for all.
    void frameRan(double began, double changedShare);

    double nextFrame() const { return lastFrame_ + interval(); }

private:
    static constexpr double never = -1e9;

    double interval() const;

    double lastFrame_ = never;
    double lastChange_ = never;
    double lastLargeChange_ = never;
    double lastInput_ = never;
    bool woken_ = false;
    bool hidden_ = false;
};

} // namespace kestrel
