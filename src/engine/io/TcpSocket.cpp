/*
 * Connects and exchanges bytes over asio without blocking the caller. The constructor starts a
 * name lookup, and pollConnect() begins connecting once the addresses are there and runs the
 * handler that sets `connected`. After that, write() queues bytes that flush() hands to the
 * socket, and read() collects what has arrived. Errors other than would_block set `broken`, which
 * stays set.
 */
#include "engine/io/TcpSocket.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <future>
#include <thread>

namespace kestrel {

namespace {

using asio::ip::tcp;
using Endpoints = std::vector<tcp::endpoint>;

constexpr std::size_t largestRead = 1 << 20;
constexpr std::size_t largestBacklog = 16 << 20;
constexpr int highestPort = 65'535;

Endpoints lookUp(const std::string& host, int port) {
    asio::io_context context;
    asio::error_code unknownHost;
    // An unknown host gives an empty list instead of an exception, and the attempt then does not
    // succeed.
    const auto found = tcp::resolver(context).resolve(host, std::to_string(port), unknownHost);
    return {found.begin(), found.end()};
}

// A name lookup cannot be interrupted, so it gets a thread that nobody waits for.
std::future<Endpoints> resolve(const std::string& host, int port) {
    const bool valid = !host.empty() && port > 0 && port <= highestPort;
    // The task copies host and port, so it may outlive the caller. Its future, unlike that of
    // std::async, does not wait when destroyed.
    std::packaged_task<Endpoints()> task([=] { return valid ? lookUp(host, port) : Endpoints(); });
    std::future<Endpoints> endpoints = task.get_future();

    asio::error_code isName;
    asio::ip::make_address(host, isName);
    // Numeric addresses and "localhost" are resolved on the spot, and so is invalid input, such as
    // port 65536, which yields no endpoints.
    if (valid && isName && host != "localhost")
        std::thread(std::move(task)).detach();
    else
        task();
    return endpoints;
}

} // namespace

struct TcpSocket::State {
    asio::io_context context;
    // Declared after the context it uses, so it is destroyed first.
    tcp::socket socket{context};
    std::future<Endpoints> endpoints;
    std::string backlog;
    bool connected = false;
    bool broken = false;

    void beginOnceResolved() {
        // get() below leaves the future invalid, so connecting begins once however often this is
        // called.
        if (!endpoints.valid() || endpoints.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        asio::async_connect(socket, endpoints.get(), [this](asio::error_code failure, const tcp::endpoint&) {
            if (failure)
                return;
            // Each call overwrites `failure`, so the last one alone decides. Without non-blocking
            // mode, reading and writing would stall the caller.
            socket.set_option(tcp::no_delay(true), failure);
            socket.set_option(tcp::socket::keep_alive(true), failure);
            socket.non_blocking(true, failure);
            connected = !failure;
        });
    }

    // Whether the socket can take or give more.
    bool goesOnAfter(const asio::error_code& failure) {
        broken = broken || (failure && failure != asio::error::would_block);
        return !failure;
    }
};

TcpSocket::TcpSocket(const std::string& host, int port) : state_(std::make_unique<State>()) {
    state_->endpoints = resolve(host, port);
    state_->beginOnceResolved();
}

TcpSocket::~TcpSocket() = default;

bool TcpSocket::pollConnect() {
    state_->beginOnceResolved();
    // A context that has run out of work is stopped, and poll() would then do nothing.
    state_->context.restart();
    state_->context.poll();
    return state_->connected;
}

int TcpSocket::localPort() const {
    // Without a connection the endpoint is empty and its port 0.
    asio::error_code notConnected;
    return state_->socket.local_endpoint(notConnected).port();
}

void TcpSocket::write(std::string_view bytes) {
    // With 10 MiB waiting, 7 more exceed the 16 allowed: the peer is taken to have stopped
    // reading, and the new bytes are dropped.
    if (state_->backlog.size() + bytes.size() > largestBacklog)
        state_->broken = true;
    if (state_->broken)
        return;
    state_->backlog += bytes;
    flush();
}

void TcpSocket::flush() {
    asio::error_code failure;
    // A failed write takes 0 bytes, so the unsent rest keeps its place and order for the next
    // flush.
    while (state_->goesOnAfter(failure) && !state_->backlog.empty())
        state_->backlog.erase(0, state_->socket.write_some(asio::buffer(state_->backlog), failure));
}

std::string TcpSocket::read() {
    std::string bytes;
    std::array<char, 16'384> chunk;
    asio::error_code failure;
    // The limit is checked between chunks, so short reads can carry the result past it by less
    // than one chunk. Bytes read before an error are still returned.
    while (state_->goesOnAfter(failure) && bytes.size() < largestRead)
        bytes.append(chunk.data(), state_->socket.read_some(asio::buffer(chunk), failure));
    return bytes;
}

void TcpSocket::close() {
    asio::error_code ignored;
    state_->socket.close(ignored);
    state_->broken = true;
}

bool TcpSocket::broken() const {
    return state_->broken;
}

} // namespace kestrel
