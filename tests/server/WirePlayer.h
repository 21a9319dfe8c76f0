#pragma once

#include "core/Value.h"
#include "engine/io/HttpClient.h"
#include "server/PracticeServer.h"

namespace kestrel::server {

// A player who reaches the server only through its HTTP port, as a client does; for tests that attack it.
// Each belongs to one thread.
class WirePlayer {
public:
    // Signs in to the account, which the server's back door has given a character.
    WirePlayer(const PracticeServer& server, const std::string& account);
    // The same session over a connection of its own, for another thread.
    WirePlayer(const WirePlayer& signedIn);
    WirePlayer& operator=(const WirePlayer&) = delete;

    Whole uid() const { return uid_; }
    // Sends a command with the player's key and gives the reply's payload.
    Value ask(const std::string& command, const Json::Array& parameters = {});

private:
    // The reply's envelope.
    Value post(const std::string& kind, const std::string& command, const Json::Array& parameters);

    const PracticeServer& server_;
    std::unique_ptr<HttpClient> http_ = makeHttpClient();
    Whole uid_ = 0;
    std::string key_;
};

} // namespace kestrel::server
