/*
 * Wraps one IPv4 TCP socket: the constructor connects or throws, the destructor closes. Every wait
 * goes through poll with a time limit before recv, so a silent server cannot hang a test.
 */
#include "tests/server/BareSocket.h"

#include "engine/base/Error.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace kestrel::server {

BareSocket::BareSocket(int port, int receiveBuffer, int peer) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Set before connecting, because TCP settles its window scaling during the handshake.
    if (receiveBuffer > 0)
        setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in from{.sin_family = AF_INET};
    from.sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + static_cast<std::uint32_t>(peer));
    if (peer != 1 && bind(socket_, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0)
        throw Error("Cannot speak from 127.0.0.{}", peer);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw Error("Cannot connect to port {}", port);
}

BareSocket::~BareSocket() {
    close(socket_);
}

int BareSocket::localPort() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

bool BareSocket::send(std::string_view bytes) {
    // The flag turns a write to a closed connection into an error instead of a SIGPIPE that would
    // end the process. A partial write also counts as failure.
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

bool BareSocket::drainUntilClosed(std::chrono::milliseconds longest) {
    return readUntilClosed(longest, 0).has_value();
}

std::optional<std::string> BareSocket::readUntilClosed(std::chrono::milliseconds longest, std::size_t most) {
    const auto deadline = std::chrono::steady_clock::now() + longest;
    std::array<char, 65536> bytes{};
    std::string heard;
    // The time left is worked out anew on each pass, so a trickle of bytes cannot stretch the
    // wait.
    for (auto left = longest; left.count() > 0; left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                                    deadline - std::chrono::steady_clock::now())) {
        pollfd watched{socket_, POLLIN, 0};
        if (poll(&watched, 1, static_cast<int>(left.count())) <= 0)
            continue;
        const ssize_t received = recv(socket_, bytes.data(), bytes.size(), 0);
        // Zero is an orderly close; an error such as a reset counts as closed too.
        if (received <= 0)
            return heard;
        // Past the limit it reads on and drops the bytes, since the close shows only after them.
        // With a limit of 10 and two reads of 8, it keeps 8 and then 2.
        heard.append(bytes.data(), std::min(static_cast<std::size_t>(received), most - heard.size()));
    }
    return std::nullopt;
}

std::optional<std::string> BareSocket::receive(std::chrono::milliseconds longest) {
    pollfd watched{socket_, POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(longest.count())) <= 0)
        return "";
    std::array<char, 65536> bytes{};
    const ssize_t count = recv(socket_, bytes.data(), bytes.size(), 0);
    if (count <= 0)
        return std::nullopt;
    return std::string(bytes.data(), static_cast<std::size_t>(count));
}

} // namespace kestrel::server
