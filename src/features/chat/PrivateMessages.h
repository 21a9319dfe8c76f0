#pragma once

#include "contracts/chat.h"
#include "engine/base/Lifetime.h"
#include "features/chat/ChatProtocol.h"

#include <deque>
#include <tuple>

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
    // A message that waited on the server comes again at each sign-in of the same session.
    bool isRepeated(const ChatMessage& message);

    Game& game_;
    std::deque<PrivateMessage> waiting_;
    std::deque<std::tuple<Whole, Whole, std::string>> lateOnesHeard_;
    bool fetching_ = false;
    Lifetime lifetime_;
};

} // namespace kestrel
