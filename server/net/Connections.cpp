/*
 * Tracks each open connection by its socket and moves it between phases, each with its own
 * deadline. watch is the periodic step: it lists the sockets to poll and closes the overdue ones.
 * Room is limited in two ways: too many arriving requests cost the slowest its place, and only so
 * many connections may be kept alive.
 */
#include "server/net/Connections.h"

#include "server/net/Sockets.h"

#include <sys/socket.h>

namespace kestrel::server {
namespace {

// A connection that has just come is taken to have sent this much in this time, so that the slowest is one
// that has had time to show it.
constexpr double headStartBytes = 1024;
constexpr double headStartSeconds = 1;

// Connections in the other phases are neither polled nor closed for lateness by watch.
bool waitsForBytes(const Connection& connection) {
    return connection.phase == Phase::arriving || connection.phase == Phase::idle;
}

} // namespace

Connection::Connection(int socket, const HttpLimits& limits)
    : socket(socket), peer(peerAddress(socket)), reader(limits) {}

double Connection::bytesPerSecond(Moment now) const {
    // A new connection rates 1024 bytes a second. After three silent seconds it is down to 1024 /
    // 4 = 256.
    const double seconds = std::chrono::duration<double>(now - since).count();
    return (static_cast<double>(reader.received()) + headStartBytes) / (seconds + headStartSeconds);
}

Connections::~Connections() {
    for (const auto& [socket, connection] : connections_)
        closer_.close(socket);
}

Connection& Connections::open(int socket) {
    return *connections_.emplace(socket, std::make_unique<Connection>(socket, limits_)).first->second;
}

Connection* Connections::find(int socket) {
    const auto found = connections_.find(socket);
    return found == connections_.end() ? nullptr : found->second.get();
}

void Connections::close(Connection& connection) {
    if (connection.keptAlive)
        --keptOpen_;
    const int socket = connection.socket;
    // Erased before the socket is closed: the system may then hand out the same number again, and
    // open would find the old entry in its way. The number is copied first, as erasing destroys
    // the connection.
    connections_.erase(socket);
    closer_.close(socket);
}

void Connections::startArriving(Connection& connection, Moment now) {
    connection.phase = Phase::arriving;
    connection.since = now;
    connection.deadline = now + limits_.request;
    Connection* slowest = nullptr;
    std::size_t arriving = 0;
    for (const auto& [socket, other] : connections_) {
        if (other->phase != Phase::arriving)
            continue;
        ++arriving;
        // The connection that has just started is never the one chosen, so the caller's reference
        // stays valid.
        if (other.get() != &connection &&
            (!slowest || other->bytesPerSecond(now) < slowest->bytesPerSecond(now)))
            slowest = other.get();
    }
    if (arriving > limits_.arriving && slowest)
        close(*slowest);
}

void Connections::startIdling(Connection& connection, Moment now) {
    connection.phase = Phase::idle;
    connection.since = now;
    connection.deadline = now + limits_.idle;
}

// A place once given is held until close gives it back, so later requests on the connection need
// no new one.
bool Connections::mayKeepAlive(Connection& connection) {
    if (!connection.keptAlive && keptOpen_ < limits_.keptAlive) {
        connection.keptAlive = true;
        ++keptOpen_;
    }
    return connection.keptAlive;
}

int Connections::watch(std::vector<pollfd>& watched, Moment now) {
    std::vector<Connection*> overdue;
    Moment soonest = now + limits_.idle;
    for (const auto& [socket, connection] : connections_) {
        if (!waitsForBytes(*connection))
            continue;
        if (connection->deadline <= now) {
            // Closing here would erase from the map while it is being walked, so it waits until
            // after the loop.
            overdue.push_back(connection.get());
            continue;
        }
        watched.push_back({socket, POLLIN, 0});
        soonest = std::min(soonest, connection->deadline);
    }
    for (Connection* connection : overdue)
        close(*connection);
    // Rounded up, so that a poll does not wake just before the deadline: 1.2 ms become 2. With
    // nothing waiting it is the idle limit.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(soonest - now).count());
}

void Connections::shutDownAll() {
    // Ends the traffic and wakes threads blocked on the sockets, but keeps the descriptors and
    // entries.
    for (const auto& [socket, connection] : connections_)
        shutdown(socket, SHUT_RDWR);
}

} // namespace kestrel::server
