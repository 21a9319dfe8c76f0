/*
 * Runs the chat of one login: it builds the window, opens and drops the connection, and routes
 * incoming events to the logs, the private messages or the palace theft. create() makes the window
 * that chatSetup() needs before it will connect. A connection therefore exists only beside a
 * window, which is why the event handlers and showStatus() may use window_ untested. Events reach
 * their handle() overload through std::visit.
 */
#include "features/chat/ChatUI.h"

#include "contracts/GameUI.h"
#include "contracts/country.h"
#include "contracts/shell.h"
#include "engine/Engine.h"
#include "features/chat/Chat.h"
#include "features/chat/VoiceBridge.h"
#include "model/Model.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/NoticeRuns.h"
#include "ui/Toolkit.h"

namespace kestrel {

void installChat(Game& game) {
    game.contracts.provide<ChatContract, ChatUI>(game);
    addChatSet(game.dialogs);
    addChatRecent(game.dialogs);
}

ChatUI::ChatUI(Game& game) : game_(game), privateMessages_(game) {
    game.events.loggedOut.connect(lifetime_, [this] { onLoginOut(); });
    if (Platform::useGotye()) {
        voiceBridge_ =
            std::make_shared<VoiceBridge>(game, std::make_unique<InertVoiceService>(), VoiceSettings{});
        voice = voiceBridge_;
    }
}

void ChatUI::create(Node& layer) {
    // Clears what an earlier login left, so that create() can be called again.
    onLoginOut();
    window_.emplace(game_, layer, standing_, [this](const std::string& text) { return sendText(text); });
    window_->create();
    if (voiceBridge_) {
        voiceBridge_->init();
        voiceBridge_->login();
    }

    const bool on = storedSwitch(chatSwitchKey);
    if (!on)
        showStatus(_TEXT("您已关闭聊天，如需聊天，请在设置中打开聊天功能。"));
    // Set before chatSetup(), so that the location choice is in place when the connection opens.
    chatSetupAddr(storedSwitch(chatLocationKey));
    chatSetup(on);
}

void ChatUI::onLoginOut() {
    // The connection has to go before the window, because its callbacks write to window_ without
    // testing it.
    connection_.reset();
    window_.reset();
    privateMessages_.emplace(game_);
    ignorelist_.clear();
    standing_ = {};
    gameMethod.clear();
}

// A switch with nothing stored counts as on: the first read writes "1" and then reads it back, so
// this const method can change the store.
bool ChatUI::storedSwitch(const char* key) const {
    KeyValueStore& store = game_.engine.store;
    if (store.get(key).empty())
        store.set(key, "1");
    return toWhole(store.get(key)) != 0;
}

void ChatUI::switchWindow() {
    if (!window_)
        return;
    // The exchange stands left of the &&, so isChatFirst is used up even when there is no link to
    // append.
    if (const auto& link = game_.model.hero.chatLink; std::exchange(isChatFirst, false) && link)
        window_->appendToInput(link->text);
    window_->switchTo(!window_->root().visible());
    if (MainBtn* bar = game_.contract<GameUI>().mainBtn())
        bar->removeGuideIcon("chat");
}

void ChatUI::switchTo(bool visible) {
    if (window_)
        window_->switchTo(visible);
}

void ChatUI::setLocalZOrder(int order) {
    if (window_)
        window_->setLocalZOrder(order);
}

// Carries out the tap that setTouchTarget() put aside when it stopped a playing clip; with no tap
// waiting, handlerTouch() does nothing.
void ChatUI::returnPlay() {
    if (isWindowShown() && storedSwitch(chatSwitchKey))
        window_->currentLog().handlerTouch();
}

// Asking for the state that already holds does nothing, so a repeated call neither reconnects nor
// prints a second status line.
void ChatUI::chatSetup(bool on) {
    if (!on && connection_) {
        showStatus(_TEXT("正在关闭聊天..."));
        connection_->close();
        connection_.reset();
    } else if (on && !connection_ && window_) {
        window_->worldLog().appendText({statusRun(_TEXT("正在连接服务器..."))});
        const auto onEvent = [this](const ChatEvent& event) {
            std::visit([this](const auto& each) { handle(each); }, event);
        };
        connection_.emplace(
            game_, ChatConnection::Listener{.onConnected = [this] { doAuth(); },
                                            .onStatus = [this](const std::string& line) { showStatus(line); },
                                            .onEvent = onEvent});
    }
}

void ChatUI::showStatus(const std::string& line) {
    window_->currentLog().appendText({statusRun(line)});
}

void ChatUI::handle(const ChatStanding& standing) {
    // Assigned in place, because the window holds a reference to this member and reads the club id
    // from it.
    standing_ = standing;
    leaveChannelWithoutClub();
}

void ChatUI::leaveChannelWithoutClub() {
    if (window_ && standing_.myClubId == 0)
        window_->showChannel(Channel::world);
}

// Ignored senders are dropped first, private messages included. A friends message with a voice
// clip is not taken for a private one and goes on to the log.
void ChatUI::handle(const ChatMessage& message) {
    if (isInIgnoreList(message.senderId))
        return;
    if (message.channel == Channel::friends && !message.clip)
        return privateMessages_->receive(message);
    if (message.channel == Channel::club)
        clubRecentChatTS_ = static_cast<Whole>(game_.getSystemTime());
    window_->display(message);
}

void ChatUI::handle(const ChatBroadcast& broadcast) {
    const Runs runs = noticeRuns(broadcast.runs);
    window_->worldLog().appendText(runs);
    game_.messages.showSystemBroadcast(runs);
}

// Whatever its body says, and whoever sent it, a game-method message is only a hint that the palace theft has
// attacks to fetch from the game server.
void ChatUI::handle(const GameMethod&) {
    // try_emplace leaves an entry that is already there untouched, so repeated hints add up to
    // one.
    gameMethod.try_emplace(stealMethod);
    if (auto* theft = game_.dialogs.find<CvcSteal>(); theft && game_.dialogs.isShowing(CvcSteal::dialogName))
        theft->revealRealTimeList();
}

} // namespace kestrel
