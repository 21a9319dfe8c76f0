#include "server/frame/Passwords.h"

#include "engine/base/Error.h"

#include <atomic>

namespace kestrel::server {
namespace {

// Each takes tens of MiB while it runs.
constexpr std::ptrdiff_t hashesAtOnce = 2;
// Each holds one of the listener's threads, of which this leaves a quarter to other requests.
constexpr int mostWaiting = 48;

std::counting_semaphore<hashesAtOnce>& hashingSlots() {
    static std::counting_semaphore<hashesAtOnce> slots(hashesAtOnce);
    return slots;
}

std::atomic<int>& waiting() {
    static std::atomic<int> count = 0;
    return count;
}

// While it lives, the request holds a place among those waiting to hash.
class Turn {
public:
    Turn() {
        if (++waiting() > mostWaiting) {
            --waiting();
            throw Error("Too many sign-ins at once; try again");
        }
        hashingSlots().acquire();
    }
    ~Turn() {
        hashingSlots().release();
        --waiting();
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
};

} // namespace

std::string Passwords::hash(const std::string& password) {
    if (const auto made = hashes_.find(password); made != hashes_.end())
        return made->second;
    hashAsked_ = password;
    throw HashingNeeded{};
}

bool Passwords::matches(const std::string& hash, const std::string& password) {
    if (const auto made = checks_.find({hash, password}); made != checks_.end())
        return made->second;
    checkAsked_ = {hash, password};
    throw HashingNeeded{};
}

void Passwords::makeAskedHashes() {
    const Turn turn;
    if (hashAsked_) {
        const std::string asked = *std::exchange(hashAsked_, std::nullopt);
        hashes_[asked] = hashPassword(asked, strength_);
    }
    if (checkAsked_) {
        const auto asked = *std::exchange(checkAsked_, std::nullopt);
        checks_[asked] = passwordMatches(asked.first, asked.second);
    }
}

} // namespace kestrel::server
