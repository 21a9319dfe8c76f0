#include "tools/bench/FrameTimes.h"

#include "engine/Engine.h"

#include <ctime>

namespace kestrel {
namespace {

double threadSeconds() {
    constexpr double nanosecond = 1e-9;
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * nanosecond;
}

} // namespace

FrameTimes::FrameTimes(Driver& player) : player_(player) {
    screen_.draw(player_.engine().stage);
    player.frameEnded.connect(lifetime_, [this] { endFrame(); });
    restart();
}

void FrameTimes::restart() {
    seconds_.clear();
    frameBegan_ = threadSeconds();
}

void FrameTimes::endFrame() {
    screen_.draw(player_.engine().stage);
    const double now = threadSeconds();
    seconds_.push_back(now - std::exchange(frameBegan_, now));
}

double FrameTimes::percentile(double share) const {
    if (seconds_.empty())
        return 0;
    std::vector<double> sorted = seconds_;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1);
}

} // namespace kestrel
