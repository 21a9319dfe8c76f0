#pragma once

#include "tools/drive/Driver.h"
#include "tools/drive/MemoryScreen.h"

namespace kestrel {

// Draws each of a player's frames and notes what it cost, with whatever the player did just before it.
// The cost is the processor time of the main thread: the server and the wait for it do not count.
class FrameTimes {
public:
    explicit FrameTimes(Driver& player);

    void restart();
    // In seconds: the least cost that this share of the frames stays within. 1 gives the slowest frame's.
    double percentile(double share) const;
    std::size_t count() const { return seconds_.size(); }

private:
    void endFrame();

    Driver& player_;
    MemoryScreen screen_;
    std::vector<double> seconds_;
    double frameBegan_ = 0;
    Lifetime lifetime_;
};

} // namespace kestrel
