/*
 * Queues private messages until the friends inbox is loaded, then hands them over in order of
 * arrival. receive() filters and queues, then delivers at once or fetches the friends, whose reply
 * loads the inbox and delivers. deliver() leaves the queue alone while the inbox is absent or not
 * loaded.
 */
#include "features/chat/PrivateMessages.h"

#include "features/chat/Commands.h"
#include "ui/Game.h"
#include "ui/View.h"

#include <algorithm>

namespace kestrel {
namespace {

constexpr std::size_t mostWaiting = 200;

} // namespace

// Whoever writes the body may claim any sender there; the chat server vouches only for the frame's.
void PrivateMessages::receive(const ChatMessage& message) {
    if (message.myUid != message.senderId || isRepeated(message))
        return;
    waiting_.push_back({message.senderId, message.name, message.sex, message.myUid, message.touid,
                        message.text, message.ts});
    // The 201st waiting message pushes out the oldest, which bounds the queue while the friends
    // are not loaded.
    if (waiting_.size() > mostWaiting)
        waiting_.pop_front();

    if (const auto& inbox = game_.contract<ChatContract>().friends; inbox && !inbox->isLoaded())
        fetchFriends();
    else
        deliver();
}

bool PrivateMessages::isRepeated(const ChatMessage& message) {
    // Messages with ts 0 are not compared, so a friend may send the same words twice.
    if (message.ts == 0)
        return false;
    auto heard = std::tuple(message.senderId, message.ts, message.text);
    if (std::ranges::find(lateOnesHeard_, heard) != lateOnesHeard_.end())
        return true;
    lateOnesHeard_.push_back(std::move(heard));
    if (lateOnesHeard_.size() > mostWaiting)
        lateOnesHeard_.pop_front();
    return false;
}

void PrivateMessages::deliver() {
    // The queue is emptied before the loop, so a call back into receive() or deliver() cannot
    // disturb the iteration or hand over a message twice.
    if (const auto& inbox = game_.contract<ChatContract>().friends; inbox && inbox->isLoaded())
        for (const PrivateMessage& message : std::exchange(waiting_, {}))
            inbox->getNewFriendMsg(message);
}

void PrivateMessages::fetchFriends() {
    // Allows one request at a time. Reply and failure both clear the flag, so after a failure the
    // next message asks again.
    if (std::exchange(fetching_, true))
        return;
    const auto load = [this](const command::FriendList::Reply& reply) {
        fetching_ = false;
        game_.contract<ChatContract>().friends->load(reply.payload[2]);
        deliver();
    };
    ask(game_, command::FriendListForMessages{}, lifetime_.guard(load),
        {.onFailure = lifetime_.guard([this] { fetching_ = false; })});
}

} // namespace kestrel
