#pragma once

#include "server/frame/Secrets.h"
#include "server/frame/SignInThrottle.h"

#include <map>
#include <optional>
#include <semaphore>
#include <string>

namespace kestrel::server {

// Thrown inside a transaction that needs a password hash not yet made. Not an std::exception, so that nothing
// on the way takes it for a fault.
struct HashingNeeded {};

// The password work of one request. Hashing is slow, so it is never done under the realm's lock: a
// transaction that asks for a hash not made yet is undone, the hash is made outside, and the transaction
// runs again, finding it ready.
class Passwords {
public:
    Passwords(HashStrength strength, SignInThrottle& throttle, std::string peer)
        : strength_(strength), throttle_(throttle), peer_(std::move(peer)) {}
    // Gives back the places of tries that were not settled.
    ~Passwords();
    Passwords(const Passwords&) = delete;
    Passwords& operator=(const Passwords&) = delete;

    // Inside a transaction; each throws HashingNeeded the first time.
    std::string hash(const std::string& password);
    bool matches(const std::string& hash, const std::string& password);

    // Outside: makes what the transaction asked for, a few requests at a time.
    void makeAskedHashes();

    // As the throttle has them, for this request's peer. A transaction that runs again keeps its place.
    Whole reserveTry(const std::string& account, Whole now);
    void settleTry(bool right, Whole now);
    Whole reserveRegistration(Whole now);
    void settleRegistration(Whole now);

private:
    const HashStrength strength_;
    SignInThrottle& throttle_;
    const std::string peer_;
    std::map<std::string, std::string> hashes_;
    std::map<std::pair<std::string, std::string>, bool> checks_;
    std::optional<std::string> hashAsked_;
    std::optional<std::pair<std::string, std::string>> checkAsked_;
    // The account whose try holds a place.
    std::optional<std::string> tryUnderWay_;
    bool registrationUnderWay_ = false;
};

} // namespace kestrel::server
