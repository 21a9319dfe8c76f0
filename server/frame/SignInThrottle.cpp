#include "server/frame/SignInThrottle.h"

#include <algorithm>

namespace kestrel::server {
namespace {

std::string accountKey(const std::string& account) {
    return "account " + account;
}

std::string failingPeerKey(const std::string& peer) {
    return "failing " + peer;
}

std::string registeringPeerKey(const std::string& peer) {
    return "registering " + peer;
}

// Keeps the doubling within a whole number.
constexpr int longestDoubling = 30;

} // namespace

Whole SignInThrottle::waitToTry(const std::string& account, const std::string& peer, Whole now) {
    const std::scoped_lock lock(mutex_);
    return std::max(waitOf(accountKey(account), now), waitOf(failingPeerKey(peer), now));
}

Whole SignInThrottle::waitToRegister(const std::string& peer, Whole now) {
    const std::scoped_lock lock(mutex_);
    return waitOf(registeringPeerKey(peer), now);
}

void SignInThrottle::noteFailure(const std::string& account, const std::string& peer, Whole now) {
    const std::scoped_lock lock(mutex_);
    note(accountKey(account), limits_.freeFailuresPerAccount, now);
    note(failingPeerKey(peer), limits_.freeFailuresPerPeer, now);
}

void SignInThrottle::noteSuccess(const std::string& account, const std::string& peer) {
    const std::scoped_lock lock(mutex_);
    records_.erase(accountKey(account));
    records_.erase(failingPeerKey(peer));
}

void SignInThrottle::noteRegistration(const std::string& peer, Whole now) {
    const std::scoped_lock lock(mutex_);
    note(registeringPeerKey(peer), limits_.freeRegistrationsPerPeer, now);
}

Whole SignInThrottle::waitOf(const std::string& key, Whole now) {
    const auto found = records_.find(key);
    if (found == records_.end())
        return 0;
    if (now - found->second.last > limits_.forgetAfter + limits_.longestPause) {
        records_.erase(found);
        return 0;
    }
    return std::max<Whole>(found->second.waitUntil - now, 0);
}

void SignInThrottle::note(const std::string& key, int freeCount, Whole now) {
    Record& record = records_[key];
    if (now - record.last > limits_.forgetAfter + limits_.longestPause)
        record = {};
    record.last = now;
    const int beyond = ++record.count - freeCount;
    if (beyond <= 0)
        return;
    const Whole pause = limits_.firstPause << std::min(beyond - 1, longestDoubling);
    record.waitUntil = now + std::min(pause, limits_.longestPause);
}

} // namespace kestrel::server
