/*
 * Declares a view that holds two logs, an input box and the strip of latest lines, with
 * curChannel_ choosing the log in view. The logs are empty optionals until create() fills them, so
 * it has to run before worldLog(), currentLog(), showChannel() or display().
 */
#pragma once

#include "features/chat/LatestStrip.h"
#include "features/chat/RichTextScroll.h"
#include "ui/Tabs.h"
#include "ui/View.h"

namespace kestrel {

// The overlay in which the player reads and writes world and club chat. It lasts one login.
class ChatWindow final : public View {
public:
    // In characters.
    static constexpr std::size_t MAX_MSG_LENGTH = 100;

    // `sendText` is false when it refuses the text.
    ChatWindow(Game& context, Node& layer, const ChatStanding& standing,
               std::function<bool(const std::string&)> sendText);

    void create() override;

    void switchTo(bool visible);
    void setLocalZOrder(int order) const;
    void appendToInput(const std::string& text);

    Channel curChannel() const { return curChannel_; }
    void showChannel(Channel channel);
    RichTextScroll& worldLog() { return *worldChatRTS_; }
    // Any channel but the club's falls back to the world log.
    RichTextScroll& currentLog() { return curChannel_ == Channel::club ? *clubChatRTS_ : *worldChatRTS_; }
    void display(const ChatMessage& message);

private:
    void chooseClubChannel();
    void send();
    void setInput(const std::string& text);
    void listenToTouches();
    void followTouch(const Touch& touch);
    void endTalk(bool doSend);

    // Weak, so that the window does not keep alive the layer it is added to.
    std::weak_ptr<Node> layer_;
    // Refers to the owner's object: a changed standing is seen here without a call, and the
    // owner's object must outlive the window.
    const ChatStanding& standing_;
    std::function<bool(const std::string&)> sendText_;
    Channel curChannel_ = Channel::world;
    static constexpr int worldTab = 0;
    static constexpr int clubTab = 1;
    Tabs channelTabs_;
    std::optional<RichTextScroll> worldChatRTS_;
    std::optional<RichTextScroll> clubChatRTS_;
    LatestStrip strip_{game};
    float touchTravel_ = 0;
    bool holdsTalkButton_ = false;
};

} // namespace kestrel
