#include "engine/base/Clock.h"

#include <chrono>

namespace kestrel {

using Seconds = std::chrono::duration<double>;

double SystemClock::steady() const {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::wall() const {
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace kestrel
