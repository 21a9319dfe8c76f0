#pragma once

#include "server/PracticeServer.h"
#include "tests/server/BareSocket.h"

#include <functional>

namespace kestrel::server {

inline constexpr std::chrono::seconds longestChatWait{20};

// Whether the condition holds within the longest wait.
bool eventually(const std::function<bool()>& condition);

// A chat connection that signs in as a player, as his client does, or as an impostor would.
class ChatPeer : public BareSocket {
public:
    // Connects and signs in, and returns once the server has read the sign-in, or closed the connection.
    ChatPeer(PracticeServer& server, Whole uid, int receiveBuffer = 0);

    bool signedIn() const { return signedIn_; }
    // Whether the server still holds the connection.
    bool isOpen() const;
    // Whether the bytes that the server has sent since the sign-in hold the text, within the time.
    bool hears(std::string_view text, std::chrono::milliseconds within = longestChatWait);
    const std::string& heard() const { return heard_; }

private:
    PracticeServer& server_;
    bool signedIn_ = false;
    std::string heard_;
};

} // namespace kestrel::server
