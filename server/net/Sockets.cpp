/*
 * Wraps the system calls for IPv4 TCP on loopback and writes replies as HTTP/1.1 text.
 * listenOnLoopback() opens the listening socket, and localPort() tells which port it got when
 * asked for port 0. formatResponse() builds the bytes of a reply, which sendAll() can push out
 * within a time limit. Sockets are plain descriptors here, and closing them is up to the caller.
 */
#include "server/net/Sockets.h"

#include "engine/base/Error.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace kestrel::server {
namespace {

using std::chrono::steady_clock;

struct Reason {
    int status;
    std::string_view text;
};

constexpr std::array reasons{
    Reason{HttpResponse::ok, "OK"},
    Reason{HttpResponse::badRequest, "Bad Request"},
    Reason{HttpResponse::forbidden, "Forbidden"},
    Reason{HttpResponse::notFound, "Not Found"},
    Reason{HttpResponse::lengthRequired, "Length Required"},
    Reason{HttpResponse::payloadTooLarge, "Content Too Large"},
    Reason{HttpResponse::misdirected, "Misdirected Request"},
    Reason{HttpResponse::headersTooLarge, "Request Header Fields Too Large"},
    Reason{HttpResponse::serverError, "Internal Server Error"},
    Reason{HttpResponse::notImplemented, "Not Implemented"},
};

std::string_view reasonOf(int status) {
    const auto found = std::ranges::find(reasons, status, &Reason::status);
    return found == reasons.end() ? "Other" : found->text;
}

} // namespace

int listenOnLoopback(int port, int backlog, int receiveBuffer) {
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Without it a restart would wait for the old connections to time out.
    const int on = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Set before listen(), because accepted connections inherit the size from the listening
    // socket.
    setsockopt(listening, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed socket() is caught here, as the calls above merely fail on a negative descriptor.
    // One that did open is closed before the throw, or it would leak.
    if (listening < 0 || bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, backlog) != 0) {
        if (listening >= 0)
            close(listening);
        throw Error("Cannot listen on 127.0.0.1:{}", port);
    }
    return listening;
}

int localPort(int socket) {
    // Zeroed, so a failed lookup gives port 0.
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

std::string peerAddress(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    // Has room for the longest dotted address and its terminator. It stays empty when the peer
    // cannot be looked up.
    std::array<char, INET_ADDRSTRLEN> text{};
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
    return text.data();
}

bool sendAll(int socket, std::string_view bytes, std::chrono::milliseconds longest) {
    const auto deadline = steady_clock::now() + longest;
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error, where a signal would end the process.
        // MSG_DONTWAIT leaves all waiting to the poll below, even on a blocking socket.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        // Rounded up, so that 0.4 ms left waits 1 ms and does not count as expired. The deadline
        // is looked at only when the socket takes no bytes.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
        pollfd watched{socket, POLLOUT, 0};
        if (left.count() <= 0 || (poll(&watched, 1, static_cast<int>(left.count())) < 0 && errno != EINTR))
            return false;
    }
    return true;
}

std::string formatResponse(const HttpResponse& response, bool keepAlive) {
    // The length counts the body's bytes, which is how the peer finds the end of a reply on a
    // connection that stays open.
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n{}",
                       response.status, reasonOf(response.status), response.contentType, response.body.size(),
                       keepAlive ? "keep-alive" : "close", response.body);
}

} // namespace kestrel::server
