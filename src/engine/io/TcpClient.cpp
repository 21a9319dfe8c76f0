/*
 * Drives one connection through connecting, connected and waiting to retry, one step for each
 * poll(). Success, data and loss are reported through the listeners in events_. giveUp() is the
 * common path for a failed attempt and a lost connection, and sets the time of the next connect().
 */
#include "engine/io/TcpClient.h"

namespace kestrel {

namespace {

// By copy, because the listener may destroy the client that holds it.
template <class... Args>
void notify(std::function<void(Args...)> listener, std::type_identity_t<Args>... args) {
    // The arguments' types come from the listener alone, so a std::string can be passed where it
    // takes a string_view.
    if (listener)
        listener(args...);
}

} // namespace

TcpClient::TcpClient(const Clock& clock, std::string host, int port, Events events, SocketOpener open)
    : clock_(clock), host_(std::move(host)), port_(port), events_(std::move(events)), open_(std::move(open)) {
}

TcpClient::~TcpClient() = default;

void TcpClient::connect() {
    attempt_.renew();
    socket_ = open_ ? open_(host_, port_) : std::make_unique<TcpSocket>(host_, port_);
    state_ = State::connecting;
    deadline_ = clock_.steady() + connectSeconds;
}

void TcpClient::close() {
    if (state_ == State::closed)
        return;
    attempt_.renew();
    socket_.reset();
    state_ = State::closed;
    notify(events_.onClose);
}

void TcpClient::abandon() {
    if (connected())
        giveUp(events_.onClosed);
}

void TcpClient::poll() {
    if (state_ == State::connecting)
        pollConnecting();
    else if (state_ == State::connected)
        pollConnected();
    else if (state_ == State::waitingToRetry && clock_.steady() >= deadline_)
        connect();
}

void TcpClient::send(std::string_view bytes) {
    if (connected())
        socket_->write(bytes);
}

void TcpClient::pollConnecting() {
    if (socket_->pollConnect()) {
        state_ = State::connected;
        // Nothing may touch a member after this, as the listener may have destroyed the client.
        notify(events_.onConnected);
    } else if (clock_.steady() >= deadline_) {
        // A refused attempt looks like a slow one and also ends here. Begun at 10 s, it fails at
        // 13 s and is repeated at 18 s at the earliest.
        giveUp(events_.onConnectFailure);
    }
}

void TcpClient::pollConnected() {
    socket_->flush();
    // Data goes first, so bytes that came just ahead of a close are delivered and the loss is
    // reported by a later poll.
    if (const std::string bytes = socket_->read(); !bytes.empty())
        notify(events_.onData, bytes);
    else if (socket_->broken())
        giveUp(events_.onClosed);
}

void TcpClient::giveUp(Callback reason) {
    socket_.reset();
    state_ = State::waitingToRetry;
    deadline_ = clock_.steady() + retrySeconds;

    // If the onClose listener calls connect() or close(), or destroys the client, the watch
    // expires and the reason is not raised. The reason is held by value because events_ may be
    // gone by then.
    const Lifetime::Watch attempt = attempt_.watch();
    notify(events_.onClose);
    if (!attempt.expired())
        notify(std::move(reason));
}

} // namespace kestrel
