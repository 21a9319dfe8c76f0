/*
 * Runs all chat connections on one thread, which accepts sockets, reads and writes them and fires
 * the timers. Bytes read go through hear to the room, one message at a time, and the room's
 * answers come back through send into a backlog that write empties piece by piece. A connection
 * ends in drop, which tells the room; where the room may be walking through its members, dropLater
 * closes the socket at once and posts the rest. This thread alone changes the connection map, so
 * it reads the map without the mutex and locks only to change it or the traffic counts.
 */
#include "server/chat/ChatListener.h"

#include "engine/base/Log.h"

#include <asio/post.hpp>

#include <algorithm>
#include <future>

namespace kestrel::server {
namespace {

using asio::ip::tcp;

// Between the lines of the computer-run players, in real time.
constexpr std::chrono::seconds chatterInterval{30};

ChatMoment now() {
    return std::chrono::steady_clock::now();
}

} // namespace

ChatServer::Listener::Listener(Realm& realm, const Clock& clock, const Rules& rules)
    : limits(rules.limits), keepsWhatItHears(rules.keepsWhatItHears),
      room(realm, clock, {.greets = rules.greets, .connectionsPerPlayer = limits.connectionsPerPlayer},
           [this](int to, std::string_view frame) { send(connections.at(to), frame); }) {
    // The first accept and the timers are set up before the thread starts, so run() finds work and
    // does not return at once.
    accept();
    if (rules.greets)
        chatterNowAndThen();
    checkSessionsNowAndThen();
    thread = std::thread([this] { context.run(); });
}

// Stopping does not wait for the connections: handlers still queued are not run. The join must
// come before the members that a running handler uses are destroyed.
ChatServer::Listener::~Listener() {
    context.stop();
    thread.join();
}

// An exception from the work is caught by the task and thrown again by get() in the calling
// thread. The listener's own thread must not call this, since it would wait for a task that only
// it can run.
void ChatServer::Listener::perform(std::function<void()> work) {
    std::packaged_task<void()> task(std::move(work));
    std::future<void> done = task.get_future();
    asio::post(context, std::move(task));
    done.get();
}

void ChatServer::Listener::accept() {
    acceptor.async_accept([this](asio::error_code failure, tcp::socket socket) {
        if (!failure)
            admit(std::move(socket));
        accept();
    });
}

void ChatServer::Listener::chatterNowAndThen() {
    chatterTimer.expires_after(chatterInterval);
    chatterTimer.async_wait([this](asio::error_code failure) {
        if (failure)
            return;
        room.chatterOnce();
        chatterNowAndThen();
    });
}

void ChatServer::Listener::checkSessionsNowAndThen() {
    sessionTimer.expires_after(limits.sessionCheck);
    sessionTimer.async_wait([this](asio::error_code failure) {
        if (failure)
            return;
        // The room returns a list of its own, so drop can change the members while this loop runs.
        for (const int port : room.membersAway())
            if (const auto away = connections.find(port); away != connections.end())
                drop(away->second);
        checkSessionsNowAndThen();
    });
}

void ChatServer::Listener::admit(tcp::socket socket) {
    asio::error_code failure;
    socket.set_option(tcp::no_delay(true), failure);
    const int clientPort = socket.remote_endpoint(failure).port();
    const auto connection = std::make_shared<ChatConnection>(std::move(socket), clientPort);
    if (failure || !enter(connection))
        return;
    makeRoomToSignIn();
    reconsiderDeadline(connection);
    read(connection);
}

// The client's port is the key both here and in the room. When it is already taken, nothing is
// inserted and admit lets the new socket go, which closes it.
bool ChatServer::Listener::enter(const ChatConnectionPtr& connection) {
    const std::scoped_lock lock(mutex);
    return connections.emplace(connection->port, connection).second;
}

void ChatServer::Listener::read(const ChatConnectionPtr& connection) {
    const auto onRead = [this, connection](asio::error_code failure, std::size_t count) {
        if (failure || !hear(connection, {connection->chunk.data(), count}))
            return drop(connection);
        {
            const std::scoped_lock lock(mutex);
            connection->traffic.handled += count;
        }
        noteSignIn(connection);
        read(connection);
    };
    connection->socket.async_read_some(asio::buffer(connection->chunk), onRead);
}

// False when the client has broken the rules.
bool ChatServer::Listener::hear(const ChatConnectionPtr& connection, std::string_view bytes) try {
    std::string& unread = connection->unread.append(bytes);
    // One read may bring several messages or only part of one. Whole ones are taken off the front,
    // and the rest stays in unread for the next read. The loop also ends if the room's answer led
    // to the socket being closed.
    while (connection->socket.is_open()) {
        const std::optional<std::string_view> message = wholeChatMessage(unread);
        if (!message)
            break;
        // The room hears the message first, because a sign-in is what ties the port to a player,
        // and keep needs that player. The erase comes last, since message is a view into unread.
        room.hear(connection->port, *message);
        keep(connection->port, *message);
        unread.erase(0, chatLengthBytes + message->size());
    }
    return true;
} catch (const std::exception& fault) {
    debugLog("Closing a chat connection: {}", fault.what());
    return false;
}

void ChatServer::Listener::keep(int port, std::string_view message) {
    if (const std::optional<Whole> sender = room.playerOn(port); sender && keepsWhatItHears)
        heard[*sender].emplace_back(message);
}

void ChatServer::Listener::noteSignIn(const ChatConnectionPtr& connection) {
    const std::optional<Whole> player = room.playerOn(connection->port);
    if (!connection->socket.is_open() || player == connection->player)
        return;
    connection->player = player;
    reconsiderDeadline(connection);
}

void ChatServer::Listener::send(const ChatConnectionPtr& connection, std::string_view bytes) {
    if (!connection->socket.is_open())
        return;
    // Dropped later, because the room is walking through its members.
    if (connection->unsent() + bytes.size() > limits.unsentPerConnection)
        return dropLater(connection);
    // The stall clock starts with the first waiting byte. After a quiet spell lastWritten may be
    // minutes old, and the new bytes would be overdue at once.
    if (connection->unsent() == 0)
        connection->lastWritten = now();
    connection->backlog += bytes;
    unsentInAll += bytes.size();
    {
        const std::scoped_lock lock(mutex);
        connection->traffic.sent += bytes.size();
    }
    if (connection->writing.empty())
        write(connection);
    reconsiderDeadline(connection);
    keepToBoundInAll();
}

void ChatServer::Listener::write(const ChatConnectionPtr& connection) {
    // No write is under way at this point, so writing may change: the whole backlog joins what the
    // last write left over. While one is under way, send adds to the backlog only.
    connection->writing += std::exchange(connection->backlog, {});
    if (connection->writing.empty())
        return;
    const auto onWritten = [this, connection](asio::error_code failure, std::size_t count) {
        if (failure || !connection->socket.is_open())
            return drop(connection);
        connection->writing.erase(0, count);
        unsentInAll -= count;
        connection->lastWritten = now();
        write(connection);
        reconsiderDeadline(connection);
    };
    connection->socket.async_write_some(asio::buffer(connection->writing), onWritten);
}

// A connection must sign in soon; once it has, only a client that has stopped reading is waited for.
void ChatServer::Listener::reconsiderDeadline(const ChatConnectionPtr& connection) {
    // Before the sign-in the time counts from admission, so traffic cannot put it off. Afterwards
    // each write that completes moves it: with a limit of 60 s, bytes that last moved at 10 s are
    // due at 70 s, and at 75 s if more move at 15 s.
    std::optional<ChatMoment> due;
    if (!connection->player)
        due = connection->admitted + limits.signIn;
    else if (connection->unsent() > 0)
        due = connection->lastWritten + limits.stalled;
    if (due == connection->deadline)
        return;
    connection->deadline = due;
    if (!due) {
        connection->timer.cancel();
        return;
    }
    connection->timer.expires_at(*due);
    connection->timer.async_wait([this, connection](asio::error_code failure) {
        // A later deadline may have been set after this one had passed.
        if (!failure && connection->deadline && *connection->deadline <= now())
            drop(connection);
    });
}

void ChatServer::Listener::makeRoomToSignIn() {
    std::vector<ChatConnectionPtr> waiting;
    for (const auto& [port, connection] : connections)
        if (connection->socket.is_open() && !connection->player)
            waiting.push_back(connection);
    std::ranges::sort(waiting, std::less{}, &ChatConnection::admitted);
    dropOldest(waiting, limits.connectionsSigningIn);
}

// With 65 waiting and 64 kept, only index 0 passes, as 0 + 64 < 65. The sum avoids a subtraction
// that would wrap round when fewer are waiting than may be kept.
void ChatServer::Listener::dropOldest(const std::vector<ChatConnectionPtr>& oldestFirst, std::size_t kept) {
    for (std::size_t oldest = 0; oldest + kept < oldestFirst.size(); ++oldest)
        drop(oldestFirst[oldest]);
}

// The slowest reader gives way.
void ChatServer::Listener::keepToBoundInAll() {
    const auto counted = [](const auto& entry) {
        return entry.second->socket.is_open() ? entry.second->unsent() : 0;
    };
    // Hanging up takes the bytes off the total at once, so each pass brings the loop nearer its
    // end. Closed connections count as 0 because their bytes are already off.
    while (unsentInAll > limits.unsentInAll) {
        const auto slowest = std::ranges::max_element(connections, std::less{}, counted);
        if (slowest == connections.end() || counted(*slowest) == 0)
            return;
        dropLater(slowest->second);
    }
}

// Safe while the room walks through its members: it stops everything but the room's farewell.
void ChatServer::Listener::hangUp(ChatConnection& connection) {
    // This check lets the function be called twice while the bytes come off the total once. The
    // writing buffer is left alone, since a write under way may still refer to it.
    if (!connection.socket.is_open())
        return;
    unsentInAll -= connection.unsent();
    connection.backlog.clear();
    connection.deadline.reset();
    connection.timer.cancel();
    asio::error_code ignored;
    connection.socket.close(ignored);
}

void ChatServer::Listener::dropLater(const ChatConnectionPtr& connection) {
    hangUp(*connection);
    asio::post(context, [this, connection] { drop(connection); });
}

void ChatServer::Listener::drop(const ChatConnectionPtr& connection) {
    hangUp(*connection);
    // Closing the socket fails its pending read or write, and those handlers call drop again. By
    // then the entry may be gone, or the port may belong to a newer connection, which must stay.
    const auto found = connections.find(connection->port);
    if (found == connections.end() || found->second != connection)
        return;
    room.leave(connection->port);
    const std::scoped_lock lock(mutex);
    connections.erase(found);
}

} // namespace kestrel::server
