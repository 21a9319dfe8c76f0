/*
 * Signs a bare socket in to the chat and gathers what it hears. The client's side comes from the
 * socket, while the server's own traffic record, looked up by local port, tells whether the
 * connection lives and how much was handled.
 */
#include "tests/server/ChatPeer.h"

#include "engine/base/ChatHandshake.h"
#include "server/chat/ChatServer.h"
#include "server/chat/Wire.h"

#include <thread>

namespace kestrel::server {

using namespace std::chrono_literals;

// Tries the condition at least once, then about every millisecond until the time is up. It runs
// many times, so it must bear repeating.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + longestChatWait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

ChatPeer::ChatPeer(PracticeServer& server, Whole uid, int receiveBuffer)
    : BareSocket(server.chat().port(), receiveBuffer), server_(server) {
    const std::string frame = chatFrame(Told{static_cast<int>(Heard::signIn)}, uid, chatHandshake(), 0);
    send(frame);
    eventually([&] {
        const auto traffic = server_.chat().traffic(localPort());
        // Signed in means that the server has handled exactly the bytes of the sign-in frame, so
        // nothing else may be sent before this.
        signedIn_ = traffic && traffic->handled == frame.size();
        if (signedIn_)
            return true;
        const std::optional<std::string> bytes = receive(1ms);
        heard_ += bytes.value_or("");
        // A closed connection ends the wait early, with the peer not signed in.
        return !bytes;
    });
}

bool ChatPeer::isOpen() const {
    return server_.chat().traffic(localPort()).has_value();
}

// Looks through everything heard since connecting, so text that came earlier counts and text split
// over two reads is still found.
bool ChatPeer::hears(std::string_view text, std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (heard_.find(text) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        const std::optional<std::string> bytes = receive(left);
        if (!bytes)
            return false;
        heard_ += *bytes;
    }
    return true;
}

} // namespace kestrel::server
