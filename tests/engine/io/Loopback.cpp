/*
 * Lets tests talk to real sockets on 127.0.0.1. A Listener binds its port in the constructor but
 * takes connections only after listen(). HttpServer does both, then accepts and serves on its own
 * thread, one peer after another. The handler runs on that thread too, so state it shares with a
 * test needs a lock.
 */
#include "tests/engine/io/Loopback.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrel::loopback {

namespace {

std::optional<Request> readRequest(const Socket& peer) {
    constexpr std::string_view lengthField = "Content-Length: ";
    std::string bytes;
    for (std::string more = peer.read(); !more.empty(); more = peer.read()) {
        bytes += more;
        const std::size_t headEnd = bytes.find("\r\n\r\n");
        if (headEnd == std::string::npos)
            continue;
        const std::string head = bytes.substr(0, headEnd);
        const std::string body = bytes.substr(headEnd + 4);
        const std::size_t field = head.find(lengthField);
        // Without a length field the request ends at the blank line; otherwise reading goes on
        // until the body is long enough. The path is the second word of the head, "/version" in
        // "GET /version HTTP/1.1".
        if (field == std::string::npos || body.size() >= std::stoul(head.substr(field + lengthField.size())))
            return Request{head, split(head, ' ')[1], body};
    }
    return std::nullopt;
}

} // namespace

std::string Socket::read() const {
    std::string bytes(65'536, '\0');
    // recv() gives -1 on an error or a timeout; raised to 0, it looks to callers like a peer that
    // has gone.
    bytes.resize(std::max<ssize_t>(0, ::recv(descriptor_, bytes.data(), bytes.size(), 0)));
    return bytes;
}

void Socket::write(std::string_view bytes) const {
    ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void Socket::close() {
    // Leaving -1 behind keeps a second call, such as the destructor's, from closing a number the
    // system has since given to something else.
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
}

Listener::Listener() : Socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    const timeval timeout{static_cast<time_t>(patience), 0};
    ::setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

    // The port is left at 0, so the system picks a free one and getsockname() tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(descriptor_, generic, size) != 0 || ::getsockname(descriptor_, generic, &size) != 0)
        throw Error("Cannot bind a loopback port");
    port_ = ntohs(address.sin_port);
}

void Listener::listen() const {
    ::listen(descriptor_, SOMAXCONN);
}

Socket Listener::accept() const {
    return Socket(::accept(descriptor_, nullptr, nullptr));
}

void Listener::shutDown() const {
    ::shutdown(descriptor_, SHUT_RDWR);
}

std::string Listener::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::string reply(std::string_view body, int status, std::string_view headers) {
    return fmt::format("HTTP/1.1 {} Status\r\n{}Content-Length: {}\r\n\r\n{}", status, headers, body.size(),
                       body);
}

HttpServer::HttpServer(std::function<std::string(const Request&)> handler) : handler_(std::move(handler)) {
    listener_.listen();
    thread_ = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested())
            serve(listener_.accept());
    });
}

HttpServer::~HttpServer() {
    // The request has to precede the wake-up, or the loop could go back into accept(). The thread
    // is the last member, so it is joined before the listener and the handler are destroyed.
    thread_.request_stop();
    listener_.shutDown();
}

void HttpServer::serve(const Socket& peer) {
    ++connections;
    // One connection may carry several requests; a peer that leaves or an empty answer ends it.
    while (const auto request = readRequest(peer)) {
        ++requests;
        const std::string answer = handler_(*request);
        if (answer.empty())
            return;
        peer.write(answer);
    }
}

} // namespace kestrel::loopback
