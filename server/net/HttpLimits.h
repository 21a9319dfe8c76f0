#pragma once

#include <chrono>
#include <cstddef>

namespace kestrel::server {

// How long, and how many at once, HTTP connections may hold the listener's threads. Tests shorten them.
struct HttpLimits {
    using Duration = std::chrono::milliseconds;

    // From a request's first byte to its last, or from a new connection to its first request.
    Duration request = std::chrono::seconds(4);
    // Between two requests on one connection. The client drops an idle connection sooner.
    Duration idle = std::chrono::seconds(5);
    // Connections that have sent part of a request, or nothing yet: the oldest is closed to make room.
    std::size_t arriving = 12;
    // Connections kept open after their reply; any more are closed after it.
    std::size_t keptAlive = 12;
    // More than the two above together, so that a reply always has a thread.
    std::size_t threads = 40;
};

} // namespace kestrel::server
