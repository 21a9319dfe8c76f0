#include "server/net/HttpListener.h"

#include "server/net/Connections.h"
#include "server/net/Sockets.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace kestrel::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t chunkBytes = 16 << 10;
constexpr int acceptedAtOnce = 8;
constexpr std::string_view goAhead = "HTTP/1.1 100 Continue\r\n\r\n";

HttpResponse plainReply(int status, std::string text) {
    return {std::move(text), "text/plain", status};
}

// Enough for a whole request, so that a peer that sends far more than a request cannot make the system keep
// it.
int receiveBuffer(const HttpLimits& limits) {
    return static_cast<int>(limits.headerBytes + limits.bodyBytes);
}

// For the gathering thread, which must not wait: what does not fit now is not sent.
void sendNow(int socket, std::string_view bytes) {
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

} // namespace

class HttpListener::Server {
public:
    Server(int port, Handler handler, const HttpLimits& limits)
        : handler_(std::move(handler)), limits_(limits),
          listening_(listenOnLoopback(port, limits.backlog, receiveBuffer(limits))),
          port_(localPort(listening_)), host_(fmt::format("127.0.0.1:{}", port_)), origin_("http://" + host_),
          wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), connections_(limits) {
        gatherer_ = std::thread([this] { gather(); });
        for (std::size_t thread = 0; thread < limits.threads; ++thread)
            answerers_.emplace_back([this] { answerAll(); });
    }

    ~Server() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            connections_.shutDownAll();
        }
        ready_.notify_all();
        wake();
        for (std::thread& answerer : answerers_)
            answerer.join();
        gatherer_.join();
        close(listening_);
        close(wake_);
    }

    int port() const { return port_; }

    void setReachable(bool reachable) {
        const std::scoped_lock lock(mutex_);
        reachable_ = reachable;
        if (!reachable)
            connections_.shutDownAll();
    }

private:
    // The gathering thread's loop. It alone opens and closes connections.
    void gather() {
        std::vector<pollfd> watched;
        for (;;) {
            int timeout = 0;
            {
                const std::scoped_lock lock(mutex_);
                if (stopping_)
                    return;
                takeAnswered();
                watched.assign({{wake_, POLLIN, 0}});
                if (!connections_.full())
                    watched.push_back({listening_, POLLIN, 0});
                timeout = connections_.watch(watched, Clock::now());
            }
            poll(watched.data(), watched.size(), timeout);
            const std::scoped_lock lock(mutex_);
            for (const pollfd& entry : watched) {
                if (entry.revents == 0)
                    continue;
                if (entry.fd == listening_)
                    acceptSome();
                else if (entry.fd == wake_)
                    drainWake();
                else if (Connection* connection = connections_.find(entry.fd))
                    readFrom(*connection);
            }
        }
    }

    // A few at a time, so that a flood of connections does not keep the others waiting.
    void acceptSome() {
        for (int accepted = 0; accepted < acceptedAtOnce && !connections_.full(); ++accepted) {
            const int socket = accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0)
                return;
            if (!reachable_) {
                close(socket);
                continue;
            }
            const int on = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            Connection& connection = connections_.open(socket);
            connections_.startArriving(connection, Clock::now());
            readFrom(connection);
        }
    }

    void readFrom(Connection& connection) {
        std::array<char, chunkBytes> bytes{};
        for (;;) {
            const ssize_t received = recv(connection.socket, bytes.data(), bytes.size(), 0);
            if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                return;
            if (received <= 0)
                return connections_.close(connection);
            if (connection.phase == Phase::idle)
                connections_.startArriving(connection, Clock::now());
            const auto state = connection.reader.take({bytes.data(), static_cast<std::size_t>(received)});
            if (state != RequestReader::State::partial)
                return settle(connection, state);
            if (connection.reader.takeContinueRequest())
                sendNow(connection.socket, goAhead);
        }
    }

    // Of a connection whose request has come whole, or has been refused, or has been answered.
    void settle(Connection& connection, RequestReader::State state) {
        switch (state) {
        case RequestReader::State::partial:
            if (connection.reader.received() > 0)
                return connections_.startArriving(connection, Clock::now());
            return connections_.startIdling(connection, Clock::now());
        case RequestReader::State::refused:
            sendNow(connection.socket,
                    formatResponse(plainReply(connection.reader.refusal(), "Refused"), false));
            return connections_.close(connection);
        case RequestReader::State::whole:
            connection.phase = Phase::answering;
            waiting_.push_back(&connection);
            ready_.notify_one();
        }
    }

    void takeAnswered() {
        for (Connection* connection : std::exchange(answered_, {})) {
            if (connection->phase == Phase::closing)
                connections_.close(*connection);
            else
                settle(*connection, connection->reader.next());
        }
    }

    void answerAll() {
        for (;;) {
            Connection* connection = nullptr;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
                if (stopping_)
                    return;
                connection = waiting_.front();
                waiting_.pop_front();
            }
            const bool open = answer(*connection);
            {
                const std::scoped_lock lock(mutex_);
                connection->phase = open ? Phase::answering : Phase::closing;
                answered_.push_back(connection);
            }
            wake();
        }
    }

    // Whether the connection stays open for another request. A request that fails closes it.
    bool answer(Connection& connection) {
        const HttpResponse response = respond(connection);
        bool keep = response.status < HttpResponse::badRequest && connection.reader.headers().keepAlive;
        if (keep) {
            const std::scoped_lock lock(mutex_);
            keep = reachable_ && connections_.mayKeepAlive(connection);
        }
        return sendAll(connection.socket, formatResponse(response, keep), limits_.write) && keep;
    }

    HttpResponse respond(const Connection& connection) {
        // A web page may reach loopback through the player's browser, naming another site or its own.
        const RequestHeaders& headers = connection.reader.headers();
        if (headers.host != host_)
            return plainReply(HttpResponse::misdirected, "Not this server");
        if (!headers.origin.empty() && headers.origin != origin_)
            return plainReply(HttpResponse::forbidden, "Not from this server");
        HttpRequest request = connection.reader.request();
        request.peer = connection.peer;
        try {
            return handler_(request);
        } catch (const std::exception&) {
            return plainReply(HttpResponse::serverError, "Server error");
        }
    }

    void wake() {
        const std::uint64_t one = 1;
        (void)!write(wake_, &one, sizeof one);
    }

    void drainWake() {
        std::uint64_t count = 0;
        (void)!read(wake_, &count, sizeof count);
    }

    const Handler handler_;
    const HttpLimits limits_;
    const int listening_;
    const int port_;
    // What the server list gives out, and what a page of it would send.
    const std::string host_;
    const std::string origin_;
    const int wake_;

    std::mutex mutex_;
    std::condition_variable ready_;
    Connections connections_;
    // Whole requests, oldest first.
    std::deque<Connection*> waiting_;
    // For the gathering thread to take back.
    std::vector<Connection*> answered_;
    bool reachable_ = true;
    bool stopping_ = false;
    std::thread gatherer_;
    std::vector<std::thread> answerers_;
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
