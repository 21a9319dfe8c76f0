#pragma once

#include "tools/drive/Driver.h"
#include "tools/drive/MemoryScreen.h"

namespace kestrel {

// Draws each of a player's frames and notes what it cost, with whatever the player did just before it.
// The cost is the processor time of the main thread and its waits for pictures that workers were making:
// the server, the wait for it and what the script itself asks of it do not count. The time on the wall counts
// everything.
class FrameTimes {
public:
    explicit FrameTimes(Driver& player);

    void restart();
    // In seconds: the least cost that this share of the frames stays within. 1 gives the slowest frame's.
    double percentile(double share) const { return percentileOf(costs_, share); }
    double wallPercentile(double share) const { return percentileOf(walls_, share); }
    std::size_t count() const { return costs_.size(); }

private:
    void endFrame();
    double costSeconds() const;
    static double percentileOf(std::vector<double> seconds, double share);

    Driver& player_;
    MemoryScreen screen_;
    std::vector<double> costs_;
    std::vector<double> walls_;
    double costBegan_ = 0;
    double wallBegan_ = 0;
    Lifetime lifetime_;
};

} // namespace kestrel
