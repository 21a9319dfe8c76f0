/*
 * Turns the bytes of a polled socket into chat events for a listener. Received data goes through
 * the frame reader, each whole message is decoded and handed on, and a fault in one message is
 * reported without losing those after it. When the framing itself is lost the connection is given
 * up, and the next one starts with a fresh reader.
 */
#include "features/chat/ChatConnection.h"

#include "core/ErrorReporter.h"
#include "core/Lang.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "model/User.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

// Each distinct report is remembered and sent, which a flood of bad frames must not exploit.
constexpr int mostReports = 32;

// With anything but "host:port", every attempt fails.
TcpClient makeClient(Game& game, TcpClient::Events events) {
    std::vector<std::string> address = split(game.user.server ? game.user.server->chatserver : "", ':');
    // "host:80" gives two parts; no server, or a second colon, gives another count and ends in the
    // empty address.
    if (address.size() != 2)
        address = {"", ""};
    return {game.engine.clock, address[0], toInt(toWhole(address[1])), std::move(events),
            game.engine.openSocket};
}

} // namespace

ChatConnection::ChatConnection(Game& game, Listener listener)
    : game_(game), listener_(std::move(listener)), sock_(makeClient(game, socketEvents())),
      polling_(game.scheduler) {
    // The events reach the listener and the reader through `this`, so the socket connects only
    // once all members exist.
    sock_.connect();
    polling_.every(TcpClient::pollSeconds, [this] { sock_.poll(); });
}

TcpClient::Events ChatConnection::socketEvents() {
    const auto onConnected = [this] {
        // Half a frame from the last connection would otherwise be read as the start of the new
        // stream. This also ends the lost state.
        reader_ = {};
        listener_.onStatus(_TEXT("已成功连接到服务器..."));
        listener_.onConnected();
    };
    const auto onLost = [this] { listener_.onStatus(_TEXT("网络错误，正在尝试重新连接...")); };
    return {.onConnected = onConnected,
            .onClose = [this] { listener_.onStatus(_TEXT("网络连接已关闭...")); },
            .onClosed = onLost,
            .onConnectFailure = onLost,
            .onData = [this](std::string_view bytes) { receive(bytes); }};
}

void ChatConnection::receive(std::string_view bytes) {
    reader_.feed(bytes);
    while (std::optional<ByteArray2> message = reader_.next()) {
        try {
            // The listener runs inside the try as well, so what it throws is reported here and the
            // loop goes on to the next message.
            listener_.onEvent(decodeChatEvent(std::move(*message)));
        } catch (const std::exception& fault) {
            report(fault.what());
        }
    }
    // Messages in front of the bad length have been delivered by now. The reader ignores all bytes
    // until onConnected replaces it.
    if (reader_.lost()) {
        report("A chat frame has an impossible length");
        sock_.abandon();
    }
}

void ChatConnection::report(const std::string& fault) {
    // The count runs for the life of this object; a reconnect does not reset it.
    if (reports_ == mostReports)
        return;
    ++reports_;
    game_.errors.reportError(fault, false);
}

} // namespace kestrel
