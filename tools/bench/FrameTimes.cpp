#include "tools/bench/FrameTimes.h"

#include "engine/Engine.h"
#include "engine/base/JobPool.h"

#include <ctime>

namespace kestrel {
namespace {

double wallSeconds() {
    constexpr double nanosecond = 1e-9;
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * nanosecond;
}

} // namespace

// Waiting for a worker to finish a picture delays the frame as much as decoding it here would. What the
// script had the server do on this thread is no frame's.
double FrameTimes::costSeconds() const {
    return threadSeconds() + Task::secondsWaitedHere() - player_.secondsServingScript();
}

FrameTimes::FrameTimes(Driver& player) : player_(player) {
    screen_.draw(player_.engine().stage);
    player.frameEnded.connect(lifetime_, [this] { endFrame(); });
    restart();
}

void FrameTimes::restart() {
    costs_.clear();
    walls_.clear();
    costBegan_ = costSeconds();
    wallBegan_ = wallSeconds();
}

void FrameTimes::endFrame() {
    screen_.draw(player_.engine().stage);
    const double cost = costSeconds();
    const double wall = wallSeconds();
    costs_.push_back(cost - std::exchange(costBegan_, cost));
    walls_.push_back(wall - std::exchange(wallBegan_, wall));
}

double FrameTimes::percentileOf(std::vector<double> seconds, double share) {
    if (seconds.empty())
        return 0;
    std::ranges::sort(seconds);
    return seconds.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(seconds.size()))) - 1);
}

} // namespace kestrel
