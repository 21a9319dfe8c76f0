#pragma once

#include "contracts/chat.h"
#include "features/chat/ChatConnection.h"
#include "features/chat/ChatWindow.h"
#include "features/chat/PrivateMessages.h"

namespace kestrel {

class VoiceBridge;

// Joins the connection to the window. ChatSending.cpp holds all that goes out.
class ChatUI final : public ChatContract {
public:
    explicit ChatUI(Game& game);

    void create(Node& layer) override;
    void switchWindow() override;
    void switchTo(bool visible) override;
    bool isWindowShown() const override { return window_ && window_->isShown(); }
    void setLocalZOrder(int order) override;

    bool connected() const override { return connection_ && connection_->connected(); }
    void chatSetup(bool on) override;
    void chatSetupAddr(bool showsLocation) override { addrchat_ = showsLocation; }
    void updateClub(int clubId) override;
    void updateCvc(int countryId, int memberClass) override;

    void addToIgnoreList(Whole uid) override { ignorelist_.insert(uid); }
    bool isInIgnoreList(Whole uid) const override {
        return uid != ChatMessage::system && ignorelist_.contains(uid);
    }

    void sendPrivateMsg(Whole touid, const std::string& text) override;
    void deliverPrivateMessages() override { privateMessages_->deliver(); }
    void sendSteal(Whole muid) override;
    void sendVoiceMsg(const std::string& url, Whole milliseconds) override;
    void returnPlay() override;

private:
    void onLoginOut();
    bool storedSwitch(const char* key) const;
    void showStatus(const std::string& line);

    void handle(std::monostate) {}
    void handle(const ChatStanding& standing);
    void handle(const ChatMessage& message);
    void handle(const ChatBroadcast& broadcast);
    void handle(const GameMethod& message);
    void leaveChannelWithoutClub();

    void doAuth();
    bool sendText(const std::string& text);
    // Starts the pause between two messages, unless the last one is still running.
    bool takeTurn();
    Json publicBody() const;
    // Its id and the player's.
    ByteArray2 beginMessage(ChatRequest id) const;
    void sendBody(ChatRequest id, const Json& body);
    void sendData(const ByteArray2& message);

    Game& game_;

    // These end with the login.
    ChatStanding standing_;
    std::set<Whole> ignorelist_;
    std::optional<ChatWindow> window_;
    std::optional<PrivateMessages> privateMessages_;
    std::optional<ChatConnection> connection_;
    // Only where the platform offers voice.
    std::shared_ptr<VoiceBridge> voiceBridge_;

    bool addrchat_ = true;
    // When the last club message was shown, in Unix seconds.
    Whole clubRecentChatTS_ = 0;
    // On the steady clock, so that setting the time back silences nobody.
    std::optional<double> lastSendTime_;
    Lifetime lifetime_;
};

} // namespace kestrel
