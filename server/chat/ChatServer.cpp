#include "server/chat/ChatServer.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "server/chat/ChatRoom.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <future>
#include <mutex>
#include <thread>

namespace kestrel::server {
namespace {

using asio::ip::tcp;

constexpr std::size_t longestMessage = 8192;
constexpr std::size_t largestBacklog = 8 << 20;
// Between the lines of the computer-run players, in real time.
constexpr std::chrono::seconds chatterInterval{30};

struct Connection {
    Connection(tcp::socket accepted, int clientPort) : socket(std::move(accepted)), port(clientPort) {}

    tcp::socket socket;
    const int port;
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
    Listener(Realm& realm, const Clock& clock, bool greets)
        : room(realm, clock, greets,
               [this](int to, std::string_view frame) { send(connections.at(to), frame); }) {
        accept();
        if (greets)
            chatterNowAndThen();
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

    void admit(tcp::socket socket) {
        asio::error_code failure;
        socket.set_option(tcp::no_delay(true), failure);
        const int clientPort = socket.remote_endpoint(failure).port();
        const auto connection = std::make_shared<Connection>(std::move(socket), clientPort);
        const std::scoped_lock lock(mutex);
        if (!failure && connections.emplace(clientPort, connection).second)
            read(connection);
    }

    void read(const ConnectionPtr& connection) {
        const auto onRead = [this, connection](asio::error_code failure, std::size_t count) {
            if (failure || !hear(*connection, {connection->chunk.data(), count}))
                return drop(connection);
            const std::scoped_lock lock(mutex);
            connection->traffic.handled += count;
            read(connection);
        };
        connection->socket.async_read_some(asio::buffer(connection->chunk), onRead);
    }

    // False when the client has broken the rules.
    bool hear(Connection& connection, std::string_view bytes) try {
        std::string& unread = connection.unread.append(bytes);
        while (connection.socket.is_open() && unread.size() >= chatLengthBytes) {
            const auto length = static_cast<std::uint32_t>(FieldReader(unread).integer());
            if (length > longestMessage)
                throw Error("A chat frame is too long");
            if (unread.size() < chatLengthBytes + length)
                break;
            room.hear(connection.port, std::string_view(unread).substr(chatLengthBytes, length));
            unread.erase(0, chatLengthBytes + length);
        }
        return true;
    } catch (const std::exception& fault) {
        debugLog("Closing a chat connection: {}", fault.what());
        return false;
    }

    void send(const ConnectionPtr& connection, std::string_view bytes) {
        // Later, because the room is walking through its members.
        if (connection->backlog.size() > largestBacklog)
            return asio::post(context, [this, connection] { drop(connection); });
        connection->backlog += bytes;
        if (connection->writing.empty())
            write(connection);
        const std::scoped_lock lock(mutex);
        connection->traffic.sent += bytes.size();
    }

    void write(const ConnectionPtr& connection) {
        connection->writing += std::exchange(connection->backlog, {});
        if (connection->writing.empty())
            return;
        const auto onWritten = [this, connection](asio::error_code failure, std::size_t count) {
            if (failure)
                return drop(connection);
            connection->writing.erase(0, count);
            write(connection);
        };
        connection->socket.async_write_some(asio::buffer(connection->writing), onWritten);
    }

    void drop(const ConnectionPtr& connection) {
        if (!connection->socket.is_open())
            return;
        asio::error_code ignored;
        connection->socket.close(ignored);
        room.leave(connection->port);
        const std::scoped_lock lock(mutex);
        connections.erase(connection->port);
    }

    asio::io_context context;
    tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    const int port = acceptor.local_endpoint().port();
    // Held by the listener's thread to change the connections or their traffic, and by others to read them.
    std::mutex mutex;
    std::map<int, ConnectionPtr> connections;
    ChatRoom room;
    asio::steady_timer chatterTimer{context};
    std::thread thread;
};

ChatServer::ChatServer(Realm& realm, const Clock& clock, bool greets)
    : listener_(std::make_unique<Listener>(realm, clock, greets)) {}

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

std::optional<ChatServer::Traffic> ChatServer::traffic(int clientPort) const {
    const std::scoped_lock lock(listener_->mutex);
    const auto found = listener_->connections.find(clientPort);
    return found == listener_->connections.end() ? std::nullopt : std::optional(found->second->traffic);
}

} // namespace kestrel::server
