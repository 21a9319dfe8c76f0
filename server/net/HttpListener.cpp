#include "server/net/HttpListener.h"

#include "engine/base/Error.h"

#include <httplib.h>
#include <poll.h>

namespace kestrel::server {
namespace {

constexpr auto loopback = "127.0.0.1";
constexpr std::size_t mostConnections = 12;
constexpr std::size_t longestBody = 4 << 20;
constexpr int idleMilliseconds = 5000;

Form decodeForm(const httplib::Params& fields) {
    return Form({fields.begin(), fields.end()});
}

bool awaitRequest(socket_t connection) {
    pollfd watched{connection, POLLIN, 0};
    return poll(&watched, 1, idleMilliseconds) > 0;
}

// The library's default would let two servers share one port.
void allowQuickRestart(socket_t listening) {
    const int on = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

} // namespace

class HttpListener::Server final : public httplib::Server {
public:
    Server(int port, HttpListener::Handler handler) : handler_(std::move(handler)) {
        new_task_queue = [] { return new httplib::ThreadPool(mostConnections); };
        set_tcp_nodelay(true);
        set_socket_options(allowQuickRestart);
        set_payload_max_length(longestBody);
        addRoutes();

        port_ = port == 0 ? bind_to_any_port(loopback) : bind_to_port(loopback, port) ? port : -1;
        if (port_ < 0)
            throw Error("Cannot listen on {}:{}", loopback, port);
        acceptor_ = std::thread([this] { listen_after_bind(); });
        // A stop that comes before the loop runs would be lost.
        while (!is_running())
            std::this_thread::yield();
    }

    ~Server() override {
        setReachable(false);
        stop();
        acceptor_.join();
    }

    int port() const { return port_; }

    void setReachable(bool reachable) {
        const std::scoped_lock lock(mutex_);
        reachable_ = reachable;
        if (!reachable)
            for (const socket_t connection : connections_)
                shutdown(connection, SHUT_RDWR);
    }

private:
    void addRoutes() {
        Get(".*", [this](const auto& request, auto& response) { answer(request, "", response); });
        // Reading the body ourselves lifts the library's 8 KB limit on forms; error reports are longer.
        Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
            std::string body;
            const auto append = [&body](const char* bytes, std::size_t size) {
                return body.append(bytes, size).size() <= longestBody;
            };
            const bool hasBody =
                request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
            if (request.is_multipart_form_data() || (hasBody && !read(append)))
                response.status = HttpResponse::badRequest;
            else
                answer(request, body, response);
        });
    }

    void answer(const httplib::Request& request, const std::string& body, httplib::Response& response) {
        httplib::Params fields;
        httplib::detail::parse_query_text(body, fields);
        const HttpResponse reply = handler_({request.path, decodeForm(request.params), decodeForm(fields)});
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    }

    // The library's own loop naps between requests and cannot be woken when the server stops.
    bool process_and_close_socket(socket_t connection) override {
        if (admit(connection))
            while (awaitRequest(connection) && serveOne(connection)) {
            }
        const std::scoped_lock lock(mutex_);
        connections_.erase(connection);
        httplib::detail::close_socket(connection);
        return true;
    }

    bool admit(socket_t connection) {
        const std::scoped_lock lock(mutex_);
        connections_.insert(connection);
        return reachable_;
    }

    bool serveOne(socket_t connection) {
        bool closed = false;
        const bool served = httplib::detail::process_client_socket(
            connection, read_timeout_sec_, 0, write_timeout_sec_, 0,
            [&](httplib::Stream& stream) { return process_request(stream, false, closed, nullptr); });
        return served && !closed;
    }

    HttpListener::Handler handler_;
    int port_ = 0;
    std::mutex mutex_;
    std::set<socket_t> connections_;
    bool reachable_ = true;
    std::thread acceptor_;
};

HttpListener::HttpListener(int port, Handler handler)
    : server_(std::make_unique<Server>(port, std::move(handler))) {}

HttpListener::~HttpListener() = default;

int HttpListener::port() const {
    return server_->port();
}

void HttpListener::setReachable(bool reachable) {
    server_->setReachable(reachable);
}

} // namespace kestrel::server
