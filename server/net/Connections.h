#pragma once

#include "server/net/Closer.h"
#include "server/net/HttpLimits.h"
#include "server/net/RequestReader.h"

#include <poll.h>

#include <map>
#include <memory>
#include <vector>

namespace kestrel::server {

enum class Phase { arriving, idle, answering, closing };

struct Connection {
    using Moment = std::chrono::steady_clock::time_point;

    Connection(int socket, const HttpLimits& limits);

    // Of the request so far.
    double bytesPerSecond(Moment now) const;

    const int socket;
    const std::string peer;
    RequestReader reader;
    Phase phase = Phase::arriving;
    // Of the request, or of the wait for the next.
    Moment since;
    Moment deadline;
    bool keptAlive = false;
};

// The listener's open connections and what each is doing, within the limits. Not thread-safe.
class Connections {
public:
    using Moment = Connection::Moment;

    explicit Connections(const HttpLimits& limits) : limits_(limits) {}
    ~Connections();

    bool full() const { return connections_.size() >= limits_.connections; }
    Connection& open(int socket);
    // Nothing when it has been closed.
    Connection* find(int socket);
    void close(Connection& connection);

    // Still sending its request. When too many are, the slowest of the others is closed.
    void startArriving(Connection& connection, Moment now);
    // Between two requests.
    void startIdling(Connection& connection, Moment now);
    // Whether the reply may leave the connection open; the first of a connection that may stays so.
    bool mayKeepAlive(Connection& connection);

    // Adds those that wait for bytes, closing any past its time. Gives the milliseconds to the next deadline.
    int watch(std::vector<pollfd>& watched, Moment now);
    // They are closed once their threads are done with them.
    void shutDownAll();

private:
    const HttpLimits limits_;
    Closer closer_;
    std::map<int, std::unique_ptr<Connection>> connections_;
    std::size_t keptOpen_ = 0;
};

} // namespace kestrel::server
