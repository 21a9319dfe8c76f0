#include "server/chat/ChatServer.h"

#include "engine/base/Log.h"
#include "server/chat/ChatRoom.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <algorithm>
#include <future>
#include <mutex>
#include <thread>

namespace kestrel::server {
namespace {

using asio::ip::tcp;
using Moment = std::chrono::steady_clock::time_point;

// Between the lines of the computer-run players, in real time.
constexpr std::chrono::seconds chatterInterval{30};

Moment now() {
    return std::chrono::steady_clock::now();
}

struct Connection {
    Connection(tcp::socket accepted, int clientPort)
        : socket(std::move(accepted)), timer(socket.get_executor()), port(clientPort) {}

    std::size_t unsent() const { return writing.size() + backlog.size(); }

    tcp::socket socket;
    asio::steady_timer timer;
    const int port;
    const Moment admitted = now();
    std::optional<Whole> player;
    // When the unsent bytes last moved, or began to wait.
    Moment lastWritten = admitted;
    std::optional<Moment> deadline;
    std::array<char, 4096> chunk{};
    std::string unread;
    // The first must stay as it is while a write is under way.
    std::string writing;
    std::string backlog;
    ChatServer::Traffic traffic;
};

using ConnectionPtr = std::shared_ptr<Connection>;

} // namespace

struct ChatServer::Listener {
    Listener(Realm& realm, const Clock& clock, const Rules& rules)
        : limits(rules.limits), keepsWhatItHears(rules.keepsWhatItHears),
          room(realm, clock, {.greets = rules.greets, .connectionsPerPlayer = limits.connectionsPerPlayer},
               [this](int to, std::string_view frame) { send(connections.at(to), frame); }) {
        accept();
        if (rules.greets)
            chatterNowAndThen();
        checkSessionsNowAndThen();
        thread = std::thread([this] { context.run(); });
    }

    ~Listener() {
        context.stop();
        thread.join();
    }

    void perform(std::function<void()> work) {
        std::packaged_task<void()> task(std::move(work));
        std::future<void> done = task.get_future();
        asio::post(context, std::move(task));
        done.get();
    }

    void accept() {
        acceptor.async_accept([this](asio::error_code failure, tcp::socket socket) {
            if (!failure)
                admit(std::move(socket));
            accept();
        });
    }

    void chatterNowAndThen() {
        chatterTimer.expires_after(chatterInterval);
        chatterTimer.async_wait([this](asio::error_code failure) {
            if (failure)
                return;
            room.chatterOnce();
            chatterNowAndThen();
        });
    }

    void checkSessionsNowAndThen() {
        sessionTimer.expires_after(limits.sessionCheck);
        sessionTimer.async_wait([this](asio::error_code failure) {
            if (failure)
                return;
            for (const int port : room.membersAway())
                if (const auto away = connections.find(port); away != connections.end())
                    drop(away->second);
            checkSessionsNowAndThen();
        });
    }

    void admit(tcp::socket socket) {
        asio::error_code failure;
        socket.set_option(tcp::no_delay(true), failure);
        const int clientPort = socket.remote_endpoint(failure).port();
        const auto connection = std::make_shared<Connection>(std::move(socket), clientPort);
        if (failure || !enter(connection))
            return;
        makeRoomToSignIn();
        reconsiderDeadline(connection);
        read(connection);
    }

    bool enter(const ConnectionPtr& connection) {
        const std::scoped_lock lock(mutex);
        return connections.emplace(connection->port, connection).second;
    }

    void read(const ConnectionPtr& connection) {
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
    bool hear(const ConnectionPtr& connection, std::string_view bytes) try {
        std::string& unread = connection->unread.append(bytes);
        while (connection->socket.is_open()) {
            const std::optional<std::string_view> message = wholeChatMessage(unread);
            if (!message)
                break;
            room.hear(connection->port, *message);
            keep(connection->port, *message);
            unread.erase(0, chatLengthBytes + message->size());
        }
        return true;
    } catch (const std::exception& fault) {
        debugLog("Closing a chat connection: {}", fault.what());
        return false;
    }

    void keep(int port, std::string_view message) {
        if (const std::optional<Whole> sender = room.playerOn(port); sender && keepsWhatItHears)
            heard[*sender].emplace_back(message);
    }

    void noteSignIn(const ConnectionPtr& connection) {
        const std::optional<Whole> player = room.playerOn(connection->port);
        if (!connection->socket.is_open() || player == connection->player)
            return;
        connection->player = player;
        reconsiderDeadline(connection);
    }

    void send(const ConnectionPtr& connection, std::string_view bytes) {
        if (!connection->socket.is_open())
            return;
        // Dropped later, because the room is walking through its members.
        if (connection->unsent() + bytes.size() > limits.unsentPerConnection)
            return dropLater(connection);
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

    void write(const ConnectionPtr& connection) {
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
    void reconsiderDeadline(const ConnectionPtr& connection) {
        std::optional<Moment> due;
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

    void makeRoomToSignIn() {
        std::vector<ConnectionPtr> waiting;
        for (const auto& [port, connection] : connections)
            if (connection->socket.is_open() && !connection->player)
                waiting.push_back(connection);
        std::ranges::sort(waiting, std::less{}, &Connection::admitted);
        dropOldest(waiting, limits.connectionsSigningIn);
    }

    void dropOldest(const std::vector<ConnectionPtr>& oldestFirst, std::size_t kept) {
        for (std::size_t oldest = 0; oldest + kept < oldestFirst.size(); ++oldest)
            drop(oldestFirst[oldest]);
    }

    // The slowest reader gives way.
    void keepToBoundInAll() {
        const auto counted = [](const auto& entry) {
            return entry.second->socket.is_open() ? entry.second->unsent() : 0;
        };
        while (unsentInAll > limits.unsentInAll) {
            const auto slowest = std::ranges::max_element(connections, std::less{}, counted);
            if (slowest == connections.end() || counted(*slowest) == 0)
                return;
            dropLater(slowest->second);
        }
    }

    // Safe while the room walks through its members: it stops everything but the room's farewell.
    void hangUp(Connection& connection) {
        if (!connection.socket.is_open())
            return;
        unsentInAll -= connection.unsent();
        connection.backlog.clear();
        connection.deadline.reset();
        connection.timer.cancel();
        asio::error_code ignored;
        connection.socket.close(ignored);
    }

    void dropLater(const ConnectionPtr& connection) {
        hangUp(*connection);
        asio::post(context, [this, connection] { drop(connection); });
    }

    void drop(const ConnectionPtr& connection) {
        hangUp(*connection);
        const auto found = connections.find(connection->port);
        if (found == connections.end() || found->second != connection)
            return;
        room.leave(connection->port);
        const std::scoped_lock lock(mutex);
        connections.erase(found);
    }

    const ChatLimits limits;
    const bool keepsWhatItHears;
    // Each player's messages, whole, for as long as the server runs.
    std::map<Whole, std::vector<std::string>> heard;
    asio::io_context context;
    tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    const int port = acceptor.local_endpoint().port();
    // Held by the listener's thread to change the connections or their traffic, and by others to read them.
    std::mutex mutex;
    std::map<int, ConnectionPtr> connections;
    std::size_t unsentInAll = 0;
    ChatRoom room;
    asio::steady_timer chatterTimer{context};
    asio::steady_timer sessionTimer{context};
    std::thread thread;
};

ChatServer::ChatServer(Realm& realm, const Clock& clock, const Rules& rules)
    : listener_(std::make_unique<Listener>(realm, clock, rules)) {}

ChatServer::~ChatServer() = default;

int ChatServer::port() const {
    return listener_->port;
}

void ChatServer::broadcast(const std::string& runs) {
    sendToAll(chatFrame(Told::broadcast, runs));
}

void ChatServer::sendToAll(const std::string& bytes) {
    listener_->perform([&] { listener_->room.tellAll(bytes); });
}

void ChatServer::tellGameMethod(Whole to, Whole from, const std::string& body) {
    listener_->perform([&] { listener_->room.tellGameMethod(to, from, body); });
}

void ChatServer::greetAll() {
    listener_->perform([this] { listener_->room.greetAll(); });
}

void ChatServer::chatter() {
    listener_->perform([this] { listener_->room.chatterOnce(); });
}

void ChatServer::dropConnections() {
    listener_->perform([this] {
        for (const auto& [port, connection] : std::map(listener_->connections))
            listener_->drop(connection);
    });
}

int ChatServer::signIns(Whole uid) const {
    int count = 0;
    listener_->perform([&] { count = listener_->room.signIns(uid); });
    return count;
}

int ChatServer::connectionsOf(Whole uid) const {
    int count = 0;
    listener_->perform([&] { count = listener_->room.connectionsOf(uid); });
    return count;
}

std::vector<std::string> ChatServer::heardFrom(Whole uid, Heard id) const {
    std::vector<std::string> fields;
    listener_->perform([&] {
        for (const std::string_view message : listener_->heard[uid])
            if (chatNumber(message.substr(0, chatIntegerBytes)) == static_cast<std::uint32_t>(id))
                fields.emplace_back(message.substr(chatIntegerBytes));
    });
    return fields;
}

std::optional<ChatServer::Traffic> ChatServer::traffic(int clientPort) const {
    const std::scoped_lock lock(listener_->mutex);
    const auto found = listener_->connections.find(clientPort);
    return found == listener_->connections.end() ? std::nullopt : std::optional(found->second->traffic);
}

} // namespace kestrel::server
