/*
 * Reads the platform's clocks as seconds in a double; steady() has no fixed starting point, so
 * only differences between its readings mean something.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace kestrel {

using Seconds = std::chrono::duration<double>;

double SystemClock::steady() const {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::sinceBoot() const {
    timespec now{};
    // Where boot time cannot be read, time asleep may go uncounted.
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return steady();
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double SystemClock::wall() const {
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace kestrel
