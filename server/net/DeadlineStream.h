#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

namespace kestrel::server {

// A connection's bytes for the HTTP library, which it reads one at a time. Reading fails once the deadline
// has passed, however the peer trickles its bytes; each write may wait for its own time-out.
class DeadlineStream final : public httplib::Stream {
public:
    using Moment = std::chrono::steady_clock::time_point;

    DeadlineStream(socket_t connection, Moment readDeadline, std::chrono::milliseconds writeTimeout)
        : connection_(connection), readDeadline_(readDeadline), writeTimeout_(writeTimeout) {}

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return connection_; }

private:
    const socket_t connection_;
    const Moment readDeadline_;
    const std::chrono::milliseconds writeTimeout_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// Whether the connection has something to read, or has closed, before that moment.
bool awaitReadable(socket_t connection, DeadlineStream::Moment until);

} // namespace kestrel::server
