#pragma once

namespace kestrel {

// Decides when the next frame is due: the game stays open all day, so it ticks no faster than it must.
// All times are seconds on one steady clock.
class FramePacer {
public:
    static constexpr double handInterval = 1.0 / 60;
    static constexpr double ambientInterval = 1.0 / 30;
    static constexpr double stillInterval = 1.0 / 10;
    static constexpr double hiddenInterval = 1.0 / 4;

    void playerActed(double now);
    // Asks for one early frame.
    void wake() { woken_ = true; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    void frameRan(double began, bool pictureChanged);

    double nextFrame() const { return lastFrame_ + interval(); }

private:
    static constexpr double never = -1e9;

    double interval() const;

    double lastFrame_ = never;
    double lastChange_ = never;
    double lastInput_ = never;
    bool woken_ = false;
    bool hidden_ = false;
};

} // namespace kestrel
