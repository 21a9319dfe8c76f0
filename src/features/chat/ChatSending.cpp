// What the chat sends.
#include "engine/Engine.h"
#include "engine/base/ChatHandshake.h"
#include "engine/base/Strings.h"
#include "features/chat/ChatUI.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Text and voice share this gap through takeTurn; private messages and steals do not pass through
// it.
constexpr double sendGapSeconds = 10;
constexpr int stealLogId = 10;

// A list with one object, the shape that readText walks through: "msg" and "hi" give
// [{"msg":"hi"}].
Json contentOf(std::string key, Json value) {
    return Json::Array{Json::Object{{std::move(key), std::move(value)}}};
}

// Gives the reason to show, or nothing if the text may go. The connection is tested first, so a
// player who is offline hears of that even with an empty text.
std::optional<std::string> refusalOf(const std::string& text, bool connected) {
    if (!connected)
        return _TEXT("聊天未开启，请在“聊天设置”中进行开启 ");
    if (text.empty())
        return _TEXT("聊天消息不能为空！ ");
    // Characters and not bytes, so a Chinese character counts as one.
    if (countCharacters(text) > ChatWindow::MAX_MSG_LENGTH)
        return _TEXT("发言字数超过{1}字请重新输入", ChatWindow::MAX_MSG_LENGTH);
    return std::nullopt;
}

} // namespace

// Sign-in has no JSON body: id, player, handshake value and clubRecentChatTS_ go as four plain
// integers.
void ChatUI::doAuth() {
    sendData(beginMessage(ChatRequest::signIn)
                 .writeInt(chatHandshake())
                 .writeInt(static_cast<int>(clubRecentChatTS_)));
}

void ChatUI::updateClub(int clubId) {
    standing_.myClubId = clubId;
    // The time belonged to the former club; the next sign-in would otherwise send it for the new
    // one.
    clubRecentChatTS_ = 0;
    leaveChannelWithoutClub();
    sendData(beginMessage(ChatRequest::clubChange).writeInt(clubId));
}

void ChatUI::updateCvc(int countryId, int memberClass) {
    standing_.myCountryId = countryId;
    standing_.myCountryMemberClass = memberClass;
    // The bare id, without the player that beginMessage adds. The new country and class are only
    // kept here, and go out with later public messages.
    sendData(ByteArray2().writeInt(static_cast<int>(ChatRequest::countryChange)));
}

// True only if the message was passed on for sending; after false the caller still has a text that
// was not sent.
bool ChatUI::sendText(const std::string& text) {
    if (const auto refusal = refusalOf(text, connected())) {
        game_.messages.show(*refusal);
        return false;
    }
    // Last of the checks, because passing it starts the gap. A refused text must not cost the
    // player his turn.
    if (!takeTurn())
        return false;

    Json body = publicBody();
    // Taking the link clears it, so it goes with one message at most. This comes after takeTurn,
    // so an attempt made too early leaves it for the next.
    const auto link = std::exchange(game_.model.hero.chatLink, std::nullopt);
    // The player may have edited the link's text away since; the receiving side makes the same
    // test in readLink.
    if (link && link->eid != 0 && !link->text.empty() && text.find(link->text) != std::string::npos)
        body.set("equipinfo", Json::Array{link->eid, link->text, link->star});
    body.set("content", contentOf("msg", text));
    sendBody(ChatRequest::text, body);
    return true;
}

void ChatUI::sendVoiceMsg(const std::string& url, Whole milliseconds) {
    if (url.empty() || milliseconds <= 0 || !connected())
        return game_.messages.show(_TEXT("聊天未开启或发送消息为空！"));
    // As in sendText, only a message that can go uses up the turn.
    if (!takeTurn())
        return;
    Json body = publicBody();
    body.set("url", url);
    body.set("time", milliseconds);
    body.set("say", 1);
    sendBody(ChatRequest::voice, body);
}

// Neither refusalOf nor takeTurn applies here, and a pending equipment link stays for the next
// public text. The channel is fixed, whatever the window shows.
void ChatUI::sendPrivateMsg(Whole touid, const std::string& text) {
    sendBody(ChatRequest::text, Json::Object{{"channel", channelName(Channel::friends)},
                                             {"touid", touid},
                                             {"myUid", game_.user.uid},
                                             {"content", contentOf("msg", text)}});
}

void ChatUI::sendSteal(Whole muid) {
    sendBody(
        ChatRequest::gameMethod,
        Json::Object{{"method", stealMethod}, {"muid", muid}, {"content", contentOf("logid", stealLogId)}});
}

bool ChatUI::takeTurn() {
    // Steady time, so that setting the device's clock neither shortens nor prolongs the wait.
    const double now = game_.engine.clock.steady();
    // After a message at 100, one at 109.9 is refused and one at 110 passes; the first of all
    // always passes. A refusal leaves the time as it was, so trying again does not lengthen the
    // wait.
    if (lastSendTime_ && now < *lastSendTime_ + sendGapSeconds) {
        showStatus(_TEXT("您发言太快啦，请稍事休息..."));
        return false;
    }
    lastSendTime_ = now;
    return true;
}

// What text and voice share. The title, club and emperor fields are added only where they apply,
// so that their absence says "none" or "not known".
Json ChatUI::publicBody() const {
    Json body = Json::Object{{"channel", channelName(window_->curChannel())},
                             {"addrchat", addrchat_ ? 1 : 0},
                             {"countryId", standing_.myCountryId},
                             {"countryMemberClass", standing_.myCountryMemberClass}};
    if (game_.user.uCheng != 0)
        body.set("chid", game_.user.uCheng);
    if (window_->curChannel() == Channel::club)
        body.set("cid", standing_.myClubId);
    if (standing_.isEmperor)
        body.set("isEmperor", *standing_.isEmperor);
    return body;
}

ByteArray2 ChatUI::beginMessage(ChatRequest id) const {
    // Integers on the wire have four bytes, hence the narrowing of the player's id.
    return ByteArray2().writeInt(static_cast<int>(id)).writeInt(static_cast<int>(game_.user.uid));
}

void ChatUI::sendBody(ChatRequest id, const Json& body) {
    sendData(beginMessage(id).writeStringUShort(body.dump()));
}

// Without a connection the message is dropped silently, so club and country changes can be
// recorded at any time.
void ChatUI::sendData(const ByteArray2& message) {
    if (connection_)
        connection_->sendData(message);
}

} // namespace kestrel
