#include "server/net/HttpListener.h"

#include "engine/base/Error.h"
#include "server/net/DeadlineStream.h"

#include <list>

namespace kestrel::server {
namespace {

using std::chrono::steady_clock;

constexpr auto loopback = "127.0.0.1";
constexpr std::size_t longestBody = 4 << 20;
constexpr std::chrono::seconds writeTimeout{5};

Form formOf(const httplib::Params& fields) {
    return Form({fields.begin(), fields.end()});
}

// The library's default would let two servers share one port.
void allowQuickRestart(socket_t listening) {
    const int on = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

} // namespace

std::optional<Form> decodeForm(std::string_view text, std::size_t mostFields) {
    httplib::Params fields;
    httplib::detail::parse_query_text(std::string(text), fields);
    if (fields.size() > mostFields)
        return std::nullopt;
    return formOf(fields);
}

class HttpListener::Server final : public httplib::Server {
public:
    Server(int port, HttpListener::Handler handler, const HttpLimits& limits)
        : handler_(std::move(handler)), limits_(limits) {
        new_task_queue = [threads = limits.threads] { return new httplib::ThreadPool(threads); };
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
        constexpr std::size_t anyNumber = SIZE_MAX;
        const HttpResponse reply =
            handler_({request.path, formOf(request.params), decodeForm(body, anyNumber).value()});
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    }

    // What the thread that serves a connection knows of it.
    struct Visit {
        const socket_t connection;
        bool keptAlive = false;
        // Closed to make room for another.
        bool shutOut = false;
    };

    // The library's own loop naps between requests and cannot be woken when the server stops. This one also
    // gives each request a deadline, so that a peer that trickles its bytes holds a thread only so long.
    bool process_and_close_socket(socket_t connection) override {
        Visit visit{connection};
        if (admit(visit)) {
            auto firstByteBy = steady_clock::now() + limits_.request;
            while (awaitReadable(connection, firstByteBy) && serveOne(visit))
                firstByteBy = steady_clock::now() + limits_.idle;
        }
        leave(visit);
        return true;
    }

    bool admit(Visit& visit) {
        const std::scoped_lock lock(mutex_);
        connections_.insert(visit.connection);
        arrive(visit);
        return reachable_;
    }

    // False when the connection is to be closed.
    bool serveOne(Visit& visit) {
        visit.keptAlive = visit.keptAlive || mayKeepAlive();
        {
            const std::scoped_lock lock(mutex_);
            arrive(visit);
        }
        DeadlineStream stream(visit.connection, steady_clock::now() + limits_.request, writeTimeout);
        bool closed = false;
        const bool served = process_request(stream, !visit.keptAlive, closed,
                                            [this, &visit](httplib::Request&) { settle(visit); });
        return served && !closed && visit.keptAlive;
    }

    // A connection whose request has not come whole may be held by a slow peer. Called with the mutex held.
    void arrive(Visit& visit) {
        if (visit.shutOut || std::ranges::find(arriving_, &visit) != arriving_.end())
            return;
        arriving_.push_back(&visit);
        if (arriving_.size() > limits_.arriving) {
            arriving_.front()->shutOut = true;
            shutdown(arriving_.front()->connection, SHUT_RDWR);
            arriving_.pop_front();
        }
    }

    void settle(Visit& visit) {
        const std::scoped_lock lock(mutex_);
        arriving_.remove(&visit);
    }

    bool mayKeepAlive() {
        const std::scoped_lock lock(mutex_);
        if (keptAlive_ == limits_.keptAlive)
            return false;
        ++keptAlive_;
        return true;
    }

    void leave(Visit& visit) {
        const std::scoped_lock lock(mutex_);
        arriving_.remove(&visit);
        connections_.erase(visit.connection);
        if (visit.keptAlive)
            --keptAlive_;
        httplib::detail::close_socket(visit.connection);
    }

    HttpListener::Handler handler_;
    const HttpLimits limits_;
    int port_ = 0;
    std::mutex mutex_;
    std::set<socket_t> connections_;
    // Oldest first.
    std::list<Visit*> arriving_;
    std::size_t keptAlive_ = 0;
    bool reachable_ = true;
    std::thread acceptor_;
};

HttpListener::HttpListener(int port, Handler handler, const HttpLimits& limits)
    : server_(std::make_unique<Server>(port, std::move(handler), limits)) {}

HttpListener::~HttpListener() = default;

int HttpListener::port() const {
    return server_->port();
}

void HttpListener::setReachable(bool reachable) {
    server_->setReachable(reachable);
}

} // namespace kestrel::server
