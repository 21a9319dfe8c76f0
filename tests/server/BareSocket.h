#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kestrel::server {

// A blocking loopback connection that reads only when told to, for playing a client that misbehaves.
class BareSocket {
public:
    // A small receive buffer makes the server's bytes back up sooner when nothing is read; 0 keeps the
    // system's. It comes from 127.0.0.`peer`, so that one machine can play many peers.
    explicit BareSocket(int port, int receiveBuffer = 0, int peer = 1);
    ~BareSocket();
    BareSocket(const BareSocket&) = delete;
    BareSocket& operator=(const BareSocket&) = delete;

    int localPort() const;
    // False once the server has closed it.
    bool send(std::string_view bytes);
    // Reads and throws away until the server closes it or the time has passed. True when it has closed.
    bool drainUntilClosed(std::chrono::milliseconds longest);
    // What arrives first within the time, which is nothing when it passes; none once the server has closed
    // it.
    std::optional<std::string> receive(std::chrono::milliseconds longest);
    // What the server says until it closes the connection or the time has passed, up to that many bytes.
    // Nothing when the connection was still open.
    std::optional<std::string> readUntilClosed(std::chrono::milliseconds longest, std::size_t most = 1 << 16);

private:
    int socket_ = -1;
};

} // namespace kestrel::server
