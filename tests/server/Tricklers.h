#pragma once

#include "tests/server/BareSocket.h"
#include "tests/server/RawHttp.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace kestrel::server {

inline constexpr std::chrono::milliseconds betweenBytes{20};
inline constexpr auto serverListTarget = "/r27/serverconfig.php?func=serverlist&ver=1.2.0";

// What a slow peer sends before the bytes it trickles: nothing, headers that never end, or whole headers of a
// form that never comes.
struct Trickle {
    const char* name;
    std::string start;
};

inline std::vector<Trickle> trickles(int port) {
    const std::string host = loopbackHost(port);
    return {{"silent", ""},
            {"headers", fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\nX-Slow: ", serverListTarget, host)},
            {"body", fmt::format("POST /game HTTP/1.1\r\nHost: {}\r\nContent-Length: 60000\r\n\r\n", host)}};
}

// Connections that each send a byte of a request now and then, and come back when they are closed, for
// longestWait at most.
class Tricklers {
public:
    Tricklers(int port, int count, std::string start) : start_(std::move(start)) {
        for (int connection = 0; connection < count; ++connection)
            connections_.push_back(connect(port));
        thread_ = std::thread([this, port] { trickle(port); });
    }

    ~Tricklers() {
        done_ = true;
        thread_.join();
    }

    Tricklers(const Tricklers&) = delete;
    Tricklers& operator=(const Tricklers&) = delete;

    // Whether they were still at it.
    bool stillTrickling() const { return !done_; }

private:
    std::unique_ptr<BareSocket> connect(int port) const {
        auto socket = std::make_unique<BareSocket>(port);
        socket->send(start_);
        return socket;
    }

    void trickle(int port) {
        const auto end = std::chrono::steady_clock::now() + longestWait;
        while (!done_ && std::chrono::steady_clock::now() < end) {
            for (auto& socket : connections_)
                if (!socket->send("a"))
                    socket = connect(port);
            std::this_thread::sleep_for(betweenBytes);
        }
        done_ = true;
    }

    const std::string start_;
    std::vector<std::unique_ptr<BareSocket>> connections_;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

} // namespace kestrel::server
