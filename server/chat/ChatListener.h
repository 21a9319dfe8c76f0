#pragma once

#include "server/chat/ChatRoom.h"
#include "server/chat/ChatServer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

// The chat server's listener: its connections, what they read and write, and its timers, all on the
// listener's own thread. ChatServer.cpp holds the operations that other threads call.
namespace kestrel::server {

using ChatMoment = std::chrono::steady_clock::time_point;

struct ChatConnection {
    ChatConnection(asio::ip::tcp::socket accepted, int clientPort)
        : socket(std::move(accepted)), timer(socket.get_executor()), port(clientPort) {}

    std::size_t unsent() const { return writing.size() + backlog.size(); }

    asio::ip::tcp::socket socket;
    asio::steady_timer timer;
    const int port;
    const ChatMoment admitted = std::chrono::steady_clock::now();
    std::optional<Whole> player;
    // When the unsent bytes last moved, or began to wait.
    ChatMoment lastWritten = admitted;
    std::optional<ChatMoment> deadline;
    std::array<char, 4096> chunk{};
    std::string unread;
    // The first must stay as it is while a write is under way.
    std::string writing;
    std::string backlog;
    ChatServer::Traffic traffic;
};

using ChatConnectionPtr = std::shared_ptr<ChatConnection>;

struct ChatServer::Listener {
    Listener(Realm& realm, const Clock& clock, const Rules& rules);
    ~Listener();

    // Runs the work on the listener's thread and waits for it.
    void perform(std::function<void()> work);

    void accept();
    void chatterNowAndThen();
    void checkSessionsNowAndThen();
    void admit(asio::ip::tcp::socket socket);
    bool enter(const ChatConnectionPtr& connection);
    void read(const ChatConnectionPtr& connection);

    // False when the client has broken the rules.
    bool hear(const ChatConnectionPtr& connection, std::string_view bytes);

    void keep(int port, std::string_view message);
    void noteSignIn(const ChatConnectionPtr& connection);
    void send(const ChatConnectionPtr& connection, std::string_view bytes);
    void write(const ChatConnectionPtr& connection);

    // A connection must sign in soon; once it has, only a client that has stopped reading is waited for.
    void reconsiderDeadline(const ChatConnectionPtr& connection);

    void makeRoomToSignIn();
    void dropOldest(const std::vector<ChatConnectionPtr>& oldestFirst, std::size_t kept);

    // The slowest reader gives way.
    void keepToBoundInAll();

    // Safe while the room walks through its members: it stops everything but the room's farewell.
    void hangUp(ChatConnection& connection);

    void dropLater(const ChatConnectionPtr& connection);
    void drop(const ChatConnectionPtr& connection);

    const ChatLimits limits;
    const bool keepsWhatItHears;
    // Each player's messages, whole, for as long as the server runs.
    std::map<Whole, std::vector<std::string>> heard;
    asio::io_context context;
    asio::ip::tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    const int port = acceptor.local_endpoint().port();
    // Held by the listener's thread to change the connections or their traffic, and by others to read them.
    std::mutex mutex;
    std::map<int, ChatConnectionPtr> connections;
    std::size_t unsentInAll = 0;
    ChatRoom room;
    asio::steady_timer chatterTimer{context};
    asio::steady_timer sessionTimer{context};
    std::thread thread;
};

} // namespace kestrel::server
