#pragma once

#include "core/Numbers.h"

#include <map>
#include <mutex>
#include <string>

namespace kestrel::server {

// Repeated wrong passwords, for each account and each peer, and new accounts for each peer: past a few, each
// makes the next wait twice as long, up to a bound, so that guessing gets nowhere. A right password clears
// its account and its peer. In memory only; thread-safe. Times are the realm's, in seconds.
class SignInThrottle {
public:
    struct Limits {
        int freeFailuresPerAccount = 5;
        int freeFailuresPerPeer = 20;
        int freeRegistrationsPerPeer = 10;
        Whole firstPause = 1;
        Whole longestPause = 300;
        // A record this long quiet starts again.
        Whole forgetAfter = 900;
    };

    explicit SignInThrottle(const Limits& limits) : limits_(limits) {}

    // The seconds to wait before a password may be tried on that account from that peer; 0: now.
    Whole waitToTry(const std::string& account, const std::string& peer, Whole now);
    Whole waitToRegister(const std::string& peer, Whole now);

    void noteFailure(const std::string& account, const std::string& peer, Whole now);
    void noteSuccess(const std::string& account, const std::string& peer);
    void noteRegistration(const std::string& peer, Whole now);

private:
    struct Record {
        int count = 0;
        Whole last = 0;
        Whole waitUntil = 0;
    };

    Whole waitOf(const std::string& key, Whole now);
    void note(const std::string& key, int freeCount, Whole now);

    const Limits limits_;
    std::mutex mutex_;
    std::map<std::string, Record> records_;
};

} // namespace kestrel::server
