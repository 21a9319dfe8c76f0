#pragma once

#include "contracts/chat.h"
#include "engine/base/Lifetime.h"
#include "features/chat/ChatProtocol.h"

#include <deque>

namespace kestrel {

struct Game;

// Keeps one login's private messages until the friends dialog can take them.
class PrivateMessages {
public:
    explicit PrivateMessages(Game& game) : game_(game) {}

    void receive(const ChatMessage& message);
    void deliver();

private:
    void fetchFriends();

    Game& game_;
    std::deque<PrivateMessage> waiting_;
    bool fetching_ = false;
    Lifetime lifetime_;
};

} // namespace kestrel
