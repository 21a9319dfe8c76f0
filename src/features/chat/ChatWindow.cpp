/*
 * Builds the chat overlay and turns clicks and touches into channel changes, outgoing text and
 * taps on the logs. Every displayed message goes to the world log and club messages also to the
 * club log; showChannel() only swaps which of the two is visible. Typed text leaves through
 * sendText_, and the box is emptied only if that returns true. Touches pass through one listener,
 * which tells taps from drags and ends a voice recording.
 */
#include "features/chat/ChatWindow.h"

#include "contracts/chat.h"
#include "engine/base/Strings.h"
#include "engine/widgets/TextInput.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr int mostTypedCharacters = 50;
constexpr float MOVE_PIXEL_THRESHOLD = 8;

} // namespace

ChatWindow::ChatWindow(Game& context, Node& layer, const ChatStanding& standing,
                       std::function<bool(const std::string&)> sendText)
    : View(context), layer_(layer.weak_from_this()), standing_(standing), sendText_(std::move(sendText)) {}

void ChatWindow::create() {
    loadLayout("res/ui/chat.json");
    layer_.lock()->addChild(root().shared_from_this());
    worldChatRTS_.emplace(game, ui.scroll("ScrollView_chatLog"));
    clubChatRTS_.emplace(game, ui.scroll("ScrollView_clubChatLog"));

    channelTabs_.wire(game, ui["tabs_channel"], {}, [this](int index) {
        if (index == clubTab)
            chooseClubChannel();
        else
            showChannel(Channel::world);
    });
    onClick("Button_chatSet", [this] { dialogs().showDialog(route::ChatSet{}); });
    onClick("Button_close", [this] { switchTo(false); });
    onClick("Button_send", [this] { send(); });
    ui.input("editBox").onEvent(guard([this](TextInput::Event event) {
        if (event == TextInput::Event::submitted)
            send();
    }));
    listenToTouches();
    screens().switched.connect(lifetime, [this] { switchTo(false); });

    // The starting state: an empty box with the typing limit set, the world channel, and the
    // window hidden until switchTo(true).
    setInput("");
    showChannel(Channel::world);
    switchTo(false);
}

void ChatWindow::switchTo(bool visible) {
    // Hiding also puts the layer back in its usual order, undoing a setLocalZOrder() made while
    // the chat was open.
    if (!visible)
        setLocalZOrder(ZORDER::LAYER_CHAT);
    root().setVisible(visible);
}

void ChatWindow::setLocalZOrder(int order) const {
    if (const NodePtr layer = layer_.lock())
        layer->setOrder(order);
}

void ChatWindow::showChannel(Channel channel) {
    curChannel_ = channel;
    const bool club = channel == Channel::club;
    ui.setText("Label_title", club ? _TEXT("公会聊天") : _TEXT("聊天"));
    channelTabs_.show(club ? clubTab : worldTab);
    worldChatRTS_->view().setVisible(!club);
    clubChatRTS_->view().setVisible(club);
}

void ChatWindow::chooseClubChannel() {
    if (standing_.myClubId == 0) {
        toast(_TEXT("聊天未连接或您尚未加入公会"));
        // The click chose the club tab, so the channel still in view is shown again to set the
        // tabs back.
        showChannel(curChannel_);
    } else
        showChannel(Channel::club);
}

void ChatWindow::appendToInput(const std::string& text) {
    setInput(ui.input("editBox").text() + text);
}

// A link may make the text longer than typing can.
void ChatWindow::setInput(const std::string& text) {
    // Appending a link that brings the text to 70 characters raises the limit to 70; with 12
    // characters it is 50. Emptying the box after sending brings it back to 50.
    const int length = static_cast<int>(countCharacters(text));
    ui.input("editBox").setMaxLength(std::max(length, mostTypedCharacters)).setText(text);
}

void ChatWindow::send() {
    if (sendText_(ui.input("editBox").text()))
        setInput("");
}

void ChatWindow::display(const ChatMessage& message) {
    ChatRuns runs = chatRuns(game, message, ChatSurface::log);
    if (message.channel == Channel::club) {
        clubChatRTS_->appendMessage(message, runs);
        // Inserted between the two appends, so that the mark appears only in the world log, where
        // club lines mix with others.
        runs.sender.insert(runs.sender.begin(), clubMark());
    }
    worldChatRTS_->appendMessage(message, runs);
    // The strip gets only live text, with ts 0 and no clip, and only while this window is hidden.
    if (!message.clip && message.ts == 0 && !root().visible())
        strip_.show(message);
}

// The listener lies over the whole window and swallows nothing, so that the logs still scroll.
void ChatWindow::listenToTouches() {
    const auto began = [this](const Touch& touch) {
        touchTravel_ = 0;
        holdsTalkButton_ = ui["btn_say"].isShown() && ui["btn_say"].containsPoint(touch.point);
        // Refusing the touch while a dialog or an alert is up keeps taps meant for them from
        // reaching the log beneath.
        return !dialogs().isShowing() && !alerts().isShowing();
    };
    const auto ended = [this](const Touch& touch) {
        if (touchTravel_ >= MOVE_PIXEL_THRESHOLD)
            return;
        endTalk(true);
        currentLog().setTouchTarget(touch.point);
    };
    root().add<Node>().listen({.began = began,
                               .moved = guard([this](const Touch& touch) { followTouch(touch); }),
                               .ended = guard(ended)});
}

// Sliding off the top of the talk button cancels the recording; off any other side sends it.
void ChatWindow::followTouch(const Touch& touch) {
    // Adds up the length of the path, not the distance from the start: 5 out and 5 back make 10,
    // which is past the threshold of 8, so the touch no longer counts as a tap.
    touchTravel_ += std::hypot(touch.step.x, touch.step.y);
    const Rect button = ui["btn_say"].worldBounds();
    if (holdsTalkButton_ && !button.contains(touch.point))
        endTalk(touch.point.y <= button.top());
}

void ChatWindow::endTalk(bool doSend) {
    holdsTalkButton_ = false;
    ui.setVisible("img_saying", false);
    if (const auto& voice = contract<ChatContract>().voice)
        voice->stopTalk(doSend);
}

} // namespace kestrel
