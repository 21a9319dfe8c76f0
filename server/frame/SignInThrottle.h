#pragma once

#include "core/Numbers.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace kestrel::server {

// Repeated wrong passwords, for each account and each peer, and new accounts for each peer: past a few, each
// makes the next wait twice as long, up to a bound, so that guessing gets nowhere. A try that is under way
// counts as a failure until it is settled, so that tries sent at once gain nothing. A right password clears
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

    // 0 when a password may be tried on that account from that peer now, and the try then holds its place
    // until it is settled; otherwise the seconds to wait.
    Whole reserveTry(const std::string& account, const std::string& peer, Whole now);
    // Without an outcome, the try only gives its place back.
    void settleTry(const std::string& account, const std::string& peer, std::optional<bool> right, Whole now);
    Whole reserveRegistration(const std::string& peer, Whole now);
    void settleRegistration(const std::string& peer, bool made, Whole now);

private:
    struct Record {
        int count = 0;
        int underWay = 0;
        Whole last = 0;
        Whole waitUntil = 0;
    };

    Record& recordOf(const std::string& key, Whole now);
    Whole waitOf(const Record& record, int freeCount, Whole now) const;
    void note(Record& record, int freeCount, Whole now) const;

    const Limits limits_;
    std::mutex mutex_;
    std::map<std::string, Record> records_;
};

} // namespace kestrel::server
