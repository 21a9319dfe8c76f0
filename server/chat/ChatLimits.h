#pragma once

#include <chrono>
#include <cstddef>

namespace kestrel::server {

// How long, and with how many unsent bytes, a chat connection may hold the server. Tests shorten them.
struct ChatLimits {
    using Duration = std::chrono::milliseconds;

    // A client signs in as soon as it has connected.
    Duration signIn = std::chrono::seconds(10);
    // A client says nothing while its player is quiet, so silence is no fault. A connection whose unsent
    // bytes have not moved for this long is closed: its client has stopped reading.
    Duration stalled = std::chrono::seconds(60);
    std::size_t unsentPerConnection = 1 << 20;
    std::size_t unsentInAll = 64 << 20;
    // A sign-in beyond it is refused, so that nobody can push a player out. With the bound above, this also
    // bounds what one player's connections hold.
    std::size_t connectionsPerPlayer = 4;
    // How often the signed-in connections are checked for a game session that has ended.
    Duration sessionCheck = std::chrono::seconds(10);
    // Of those not signed in yet: the oldest is closed to make room.
    std::size_t connectionsSigningIn = 64;
};

} // namespace kestrel::server
