#pragma once

#include <chrono>
#include <cstddef>

namespace kestrel::server {

// How long, how much and how many at once HTTP peers may hold of the listener. Tests shorten them.
struct HttpLimits {
    using Duration = std::chrono::milliseconds;

    // From a new connection, or a request's first byte, to the request's last byte.
    Duration request = std::chrono::seconds(4);
    // Between two requests on one connection. The client drops an idle connection sooner.
    Duration idle = std::chrono::seconds(5);
    // For each reply; a peer that does not read it is closed.
    Duration write = std::chrono::seconds(5);
    // The request line and the headers. The client sends a few hundred.
    std::size_t headerBytes = 8 << 10;
    // A form, the longest being an update's error report.
    std::size_t bodyBytes = 64 << 10;
    // Of a query string, and of a form. A command has seven.
    std::size_t formFields = 32;
    // Connections still sending their request, body included, or nothing yet: the slowest is closed to make
    // room. Each holds at most the bytes above, and no thread.
    std::size_t arriving = 64;
    // Connections kept open after their reply; any more are closed after it.
    std::size_t keptAlive = 16;
    // Open at once; beyond them new connections wait in the backlog.
    std::size_t connections = 256;
    // That answer whole requests. A sign-in waiting for its password hash keeps one, and so does a reply that
    // a test holds back.
    std::size_t threads = 64;
    // Connections that the system holds until they are taken up.
    int backlog = 256;
};

} // namespace kestrel::server
