/*
 * Passes calls on to the listener, which holds the room and the connections. Most of the work goes
 * in as a closure through perform, while port and traffic read the listener directly, traffic
 * under its mutex. The closures capture locals and parameters by reference, so perform must have
 * run them before it returns.
 */
#include "server/chat/ChatServer.h"

#include "server/chat/ChatListener.h"

namespace kestrel::server {

ChatServer::ChatServer(Realm& realm, const Clock& clock, const Rules& rules)
    : listener_(std::make_unique<Listener>(realm, clock, rules)) {}

// Defined here because deleting the listener needs its complete type, which the class's own header
// only declares.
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
        // Walks a copy of the map, so that a drop may alter the original without upsetting the
        // loop.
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
        // A message starts with its id in four bytes, so 0 0 0 16 selects Heard::text. The fields
        // behind it are copied into strings of their own.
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
