#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrel::server {

// Closes sockets on a thread of its own. On loopback, closing a socket whose peer has sent more than was read
// frees the peer's unsent bytes too, and a peer that sends megabytes would otherwise make the closer wait.
class Closer {
public:
    Closer();
    // Closes what is left.
    ~Closer();
    Closer(const Closer&) = delete;
    Closer& operator=(const Closer&) = delete;

    void close(int socket);

private:
    void closeAll();

    std::mutex mutex_;
    std::condition_variable due_;
    std::vector<int> sockets_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace kestrel::server
