#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace kestrel::loopback {

// In real seconds: only a failing test waits this long.
inline constexpr double patience = 20;

class Socket {
public:
    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    ~Socket() { close(); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // Blocks until something arrives; "" once the peer has gone.
    std::string read() const;
    void write(std::string_view bytes) const;
    void close();

protected:
    int descriptor_;
};

// Refuses connections until listen() is called.
class Listener : public Socket {
public:
    Listener();

    void listen() const;
    Socket accept() const;
    // Makes accept() return at once, from any thread.
    void shutDown() const;
    int port() const { return port_; }
    std::string url(std::string_view path = "/") const;

private:
    int port_ = 0;
};

struct Request {
    std::string head;
    std::string path;
    std::string body;
};

std::string reply(std::string_view body, int status = 200, std::string_view headers = "");

// Serves one connection at a time. The handler gives the raw reply; "" hangs up. Must outlive its client.
class HttpServer {
public:
    explicit HttpServer(std::function<std::string(const Request&)> handler);
    ~HttpServer();

    std::string url(std::string_view path = "/") const { return listener_.url(path); }

    std::atomic<int> connections = 0;
    std::atomic<int> requests = 0;

private:
    void serve(const Socket& peer);

    std::function<std::string(const Request&)> handler_;
    Listener listener_;
    std::jthread thread_;
};

} // namespace kestrel::loopback
