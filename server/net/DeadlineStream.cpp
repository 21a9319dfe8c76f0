/*
 * Reads and writes a socket under time limits, by polling before each transfer. Reads go through a
 * buffer and share one deadline, which incoming bytes do not extend; each write gets a fresh
 * timeout. Address queries turn the socket's two ends into text and a port.
 */
#include "server/net/DeadlineStream.h"

#include <arpa/inet.h>
#include <poll.h>

#include <algorithm>
#include <cstring>

namespace kestrel::server {
namespace {

using std::chrono::steady_clock;

bool awaitEvent(socket_t connection, short event, DeadlineStream::Moment until) {
    pollfd watched{connection, event, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - steady_clock::now());
        // poll takes a negative timeout as no limit, so a moment already past must become 0, which
        // still reports what is ready now.
        const int ready = poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        // A signal may cut the wait short; the loop then waits only for the time that is left. An
        // error or hang-up on the socket also counts as ready, and the call that follows reports
        // it.
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

// For any other address family the ip becomes empty and the port stays as it was.
void describeAddress(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}

} // namespace

bool awaitReadable(socket_t connection, DeadlineStream::Moment until) {
    return awaitEvent(connection, POLLIN, until);
}

bool DeadlineStream::is_readable() const {
    // Bytes already in the buffer count as readable even after the deadline.
    return begin_ < end_ || awaitReadable(connection_, readDeadline_);
}

bool DeadlineStream::is_writable() const {
    return awaitEvent(connection_, POLLOUT, steady_clock::now() + writeTimeout_);
}

ssize_t DeadlineStream::read(char* bytes, size_t size) {
    if (begin_ == end_) {
        // Bytes that are there at once would otherwise still be read after the deadline.
        if (steady_clock::now() >= readDeadline_ || !awaitReadable(connection_, readDeadline_))
            return -1;
        const ssize_t received = recv(connection_, buffer_.data(), buffer_.size(), 0);
        // Zero means that the peer has ended its side, a negative value an error. The buffer stays
        // empty in both cases.
        if (received <= 0)
            return received;
        begin_ = 0;
        end_ = static_cast<std::size_t>(received);
    }
    // Hands out what is buffered without waiting for more: 500 bytes read 200 at a time come as
    // 200, 200 and 100.
    const std::size_t count = std::min(size, end_ - begin_);
    std::memcpy(bytes, buffer_.data() + begin_, count);
    begin_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t DeadlineStream::write(const char* bytes, size_t size) {
    if (!is_writable())
        return -1;
    // May send fewer bytes than asked and returns how many. The flag turns a write to a closed
    // peer into an error instead of a SIGPIPE, which would end the process.
    return send(connection_, bytes, size, MSG_NOSIGNAL);
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    // Large enough for an IPv4 or an IPv6 address. If the query fails, ip and port are left
    // untouched.
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(connection_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describeAddress(address, ip, port);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(connection_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describeAddress(address, ip, port);
}

} // namespace kestrel::server
