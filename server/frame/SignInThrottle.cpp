/*
 * Limits password tries and registrations: a reserve call takes a place before the attempt, a
 * settle call gives it back and notes the outcome. Each reserve that returned 0 needs exactly one
 * settle, and one that returned a wait needs none, or underWay drifts. All records share one map
 * and one mutex.
 */
#include "server/frame/SignInThrottle.h"

#include <algorithm>

namespace kestrel::server {
namespace {

// Keeps the doubling within a whole number.
constexpr int longestDoubling = 30;

// Prefixes keep the three kinds of record apart in the one map.
std::string accountKey(const std::string& account) {
    return "account " + account;
}

std::string failingPeerKey(const std::string& peer) {
    return "failing " + peer;
}

std::string registeringPeerKey(const std::string& peer) {
    return "registering " + peer;
}

} // namespace

Whole SignInThrottle::reserveTry(const std::string& account, const std::string& peer, Whole now) {
    const std::scoped_lock lock(mutex_);
    Record& ofAccount = recordOf(accountKey(account), now);
    Record& ofPeer = recordOf(failingPeerKey(peer), now);
    const Whole wait = std::max(waitOf(ofAccount, limits_.freeFailuresPerAccount, now),
                                waitOf(ofPeer, limits_.freeFailuresPerPeer, now));
    if (wait == 0) {
        ++ofAccount.underWay;
        ++ofPeer.underWay;
    }
    return wait;
}

void SignInThrottle::settleTry(const std::string& account, const std::string& peer, std::optional<bool> right,
                               Whole now) {
    const std::scoped_lock lock(mutex_);
    Record& ofAccount = recordOf(accountKey(account), now);
    Record& ofPeer = recordOf(failingPeerKey(peer), now);
    --ofAccount.underWay;
    --ofPeer.underWay;
    // An empty outcome equals neither false nor true, so both counts stay as they are.
    if (right == false) {
        note(ofAccount, limits_.freeFailuresPerAccount, now);
        note(ofPeer, limits_.freeFailuresPerPeer, now);
    } else if (right == true) {
        // Other tries may still be open on the record; clearing underWay too would send it below
        // zero as they settle.
        ofAccount = {.underWay = ofAccount.underWay};
        ofPeer = {.underWay = ofPeer.underWay};
    }
}

Whole SignInThrottle::reserveRegistration(const std::string& peer, Whole now) {
    const std::scoped_lock lock(mutex_);
    Record& record = recordOf(registeringPeerKey(peer), now);
    const Whole wait = waitOf(record, limits_.freeRegistrationsPerPeer, now);
    record.underWay += wait == 0;
    return wait;
}

void SignInThrottle::settleRegistration(const std::string& peer, bool made, Whole now) {
    const std::scoped_lock lock(mutex_);
    Record& record = recordOf(registeringPeerKey(peer), now);
    --record.underWay;
    if (made)
        note(record, limits_.freeRegistrationsPerPeer, now);
}

SignInThrottle::Record& SignInThrottle::recordOf(const std::string& key, Whole now) {
    Record& record = records_[key];
    // With the defaults, more than 1200 quiet seconds, by when any pause is over. An open try
    // keeps its record, so that settling finds its count.
    if (record.underWay == 0 && now - record.last > limits_.forgetAfter + limits_.longestPause)
        record = {};
    return record;
}

Whole SignInThrottle::waitOf(const Record& record, int freeCount, Whole now) const {
    const Whole paused = std::max<Whole>(record.waitUntil - now, 0);
    // With 5 free and 3 counted, a second try may join one that is open (3 + 1 < 5), but a third
    // waits. With none open, one try gets through as soon as the pause is over.
    if (paused > 0 || record.underWay == 0 || record.count + record.underWay < freeCount)
        return paused;
    // Its turn comes when those under way are settled.
    return 1;
}

void SignInThrottle::note(Record& record, int freeCount, Whole now) const {
    record.last = now;
    const int beyond = ++record.count - freeCount;
    if (beyond <= 0)
        return;
    // With 5 free, the 6th failure pauses for 1 second, the 7th for 2, the 14th for 256; the 15th
    // would give 512 and is cut to 300.
    const Whole pause = limits_.firstPause << std::min(beyond - 1, longestDoubling);
    record.waitUntil = now + std::min(pause, limits_.longestPause);
}

} // namespace kestrel::server
