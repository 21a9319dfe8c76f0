#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Lifetime.h"
#include "engine/io/TcpSocket.h"

#include <string>
#include <string_view>

namespace kestrel {

// A connection that never blocks and keeps coming back. Its owner calls poll() every `pollSeconds`; events
// are raised from there and from close(). A listener may close or destroy the client.
class TcpClient {
public:
    static constexpr double pollSeconds = 0.05;
    static constexpr double connectSeconds = 3;
    static constexpr double retrySeconds = 5;

    struct Events {
        Callback onConnected;
        // The socket is gone, for whichever reason. One of the next two follows unless close() was called.
        Callback onClose;
        // The peer closed the connection, or it broke.
        Callback onClosed;
        Callback onConnectFailure;
        std::function<void(std::string_view bytes)> onData;
    };

    TcpClient(const Clock& clock, std::string host, int port, Events events, SocketOpener open = {});
    // Raises no event.
    ~TcpClient();

    // A failed attempt and a lost connection are both followed by a new attempt.
    void connect();
    // No new attempt follows.
    void close();
    // Treats the connection as lost, for a peer that has stopped making sense.
    void abandon();
    void poll();

    bool connected() const { return state_ == State::connected; }
    // What the socket does not take at once is finished by later polls. Dropped while not connected.
    void send(std::string_view bytes);

private:
    enum class State { closed, connecting, connected, waitingToRetry };

    void pollConnecting();
    void pollConnected();
    void giveUp(Callback reason);

    const Clock& clock_;
    std::string host_;
    int port_;
    Events events_;
    SocketOpener open_;
    State state_ = State::closed;
    double deadline_ = 0;
    std::unique_ptr<TcpSocket> socket_;
    // Renewed by connect() and close(), which ends the events of the attempt before.
    Lifetime attempt_;
};

} // namespace kestrel
