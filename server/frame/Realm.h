#pragma once

#include "engine/base/Clock.h"
#include "server/frame/Call.h"
#include "server/frame/Database.h"
#include "server/frame/Deferred.h"
#include "server/net/HttpListener.h"

#include <map>
#include <mutex>

namespace kestrel::server {

// The game behind the sockets: runs one transaction at a time, for any thread.
class Realm {
public:
    Realm(const Path& dataDir, Path package, const Clock& clock, std::uint64_t seed, HashStrength strength);

    // Runs a command form from that peer and gives the reply's envelope. Never throws: a fault is the
    // envelope of code 0.
    Json answer(const Form& form, const std::string& peer);
    // The payload for a player whose key need not be shown. A fault throws.
    Json answerAs(Whole uid, const std::string& command, const Json::Array& parameters,
                  std::string_view language);
    // Commits what `work` changed, unless it throws.
    void transact(const std::function<void(Visit&)>& work, std::string_view language = "en",
                  const std::string& peer = "");
    // The number of the player's game session, if it is live: he has lately sent a command with a valid key,
    // and has not logged out since. Each session has a number of its own.
    std::optional<std::uint64_t> sessionOf(Whole uid);
    // The language of the player's last command with a valid key; English before any.
    std::string languageOf(Whole uid);
    // The chat's messages that kept transactions have told since the last call, oldest first.
    std::vector<ChatNotice> takeChatNotices();

private:
    using Identify = std::function<Whole(Visit&)>;

    Json payloadOf(const std::string& name, const Json::Array& parameters, std::string_view language,
                   const Identify& identify, const std::string& peer = "");
    void runTransaction(const Content& content, Random& random, Passwords& passwords,
                        const std::function<void(Visit&)>& work);
    // Each in a transaction of its own.
    void runDueActions(const Content& content, Passwords& passwords);

    const Path package_;
    const Clock& clock_;
    const HashStrength hashStrength_;
    Commands commands_;
    DeferredActions deferredActions_;
    SignInThrottle throttle_;

    std::mutex mutex_;
    Database database_;
    Random random_;
    struct Session {
        std::uint64_t number = 0;
        Whole lastHeard = 0;
    };

    bool isLive(const Session& session) const;

    std::map<Whole, Session> sessions_;
    std::uint64_t sessionsBegun_ = 0;
    std::map<Whole, std::string> lastLanguage_;
    std::vector<ChatNotice> chatNotices_;
};

} // namespace kestrel::server
