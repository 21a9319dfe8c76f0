#pragma once

#include "core/Scheduler.h"
#include "engine/io/TcpClient.h"
#include "features/chat/ChatFrame.h"
#include "features/chat/ChatProtocol.h"

namespace kestrel {

struct Game;

// The line to the chosen server's chat, from construction until close(). It reconnects by itself.
class ChatConnection {
public:
    // None of these may destroy the connection.
    struct Listener {
        Callback onConnected;
        std::function<void(const std::string& line)> onStatus;
        std::function<void(const ChatEvent&)> onEvent;
    };

    ChatConnection(Game& game, Listener listener);

    bool connected() const { return sock_.connected(); }
    void sendData(const ByteArray2& message) { sock_.send(chatFrame(message)); }
    void close() { sock_.close(); }

private:
    TcpClient::Events socketEvents();
    void receive(std::string_view bytes);
    void report(const std::string& fault);

    Game& game_;
    Listener listener_;
    ChatFrameReader reader_;
    TcpClient sock_;
    TimerSlot polling_;
    int reports_ = 0;
};

} // namespace kestrel
