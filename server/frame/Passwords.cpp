/*
 * Spreads password hashing over two passes of a transaction. The first time, hash() or matches()
 * notes the question and throws; makeAskedHashes() then answers it outside, and the next pass
 * finds the answer. Places reserved with the throttle are remembered across the passes and settled
 * once, at the latest by the destructor.
 */
#include "server/frame/Passwords.h"

#include "engine/base/Error.h"

#include <atomic>

namespace kestrel::server {
namespace {

// Each takes tens of MiB while it runs.
constexpr std::ptrdiff_t hashesAtOnce = 2;
// Each holds one of the listener's threads, of which this leaves a quarter to other requests.
constexpr int mostWaiting = 48;

// One set of slots for the whole process, however many requests or realms there are.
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
        // Counts itself first, so that simultaneous arrivals cannot all slip under the limit.
        // Those already hashing count too: the 49th is turned away.
        if (++waiting() > mostWaiting) {
            // The destructor does not run for a constructor that throws, so the count is put back
            // here.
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

Passwords::~Passwords() {
    // Neither right nor wrong: the request ended before the password was judged.
    if (tryUnderWay_)
        throttle_.settleTry(*tryUnderWay_, peer_, std::nullopt, 0);
    if (registrationUnderWay_)
        throttle_.settleRegistration(peer_, false, 0);
}

Whole Passwords::reserveTry(const std::string& account, Whole now) {
    // A second pass for the same account already has its place and must not take another.
    if (tryUnderWay_ == account)
        return 0;
    const Whole wait = throttle_.reserveTry(account, peer_, now);
    if (wait == 0)
        tryUnderWay_ = account;
    return wait;
}

void Passwords::settleTry(bool right, Whole now) {
    // Cleared as it is settled, so the destructor does not settle it again.
    if (tryUnderWay_)
        throttle_.settleTry(*std::exchange(tryUnderWay_, std::nullopt), peer_, right, now);
}

Whole Passwords::reserveRegistration(Whole now) {
    if (registrationUnderWay_)
        return 0;
    const Whole wait = throttle_.reserveRegistration(peer_, now);
    registrationUnderWay_ = wait == 0;
    return wait;
}

void Passwords::settleRegistration(Whole now) {
    if (std::exchange(registrationUnderWay_, false))
        throttle_.settleRegistration(peer_, true, now);
}

std::string Passwords::hash(const std::string& password) {
    if (const auto made = hashes_.find(password); made != hashes_.end())
        return made->second;
    hashAsked_ = password;
    throw HashingNeeded{};
}

bool Passwords::matches(const std::string& hash, const std::string& password) {
    if (const auto made = checks_.find({hash, password}); made != checks_.end())
        return made->second;
    // Kept by hash and password together, so if the stored hash changes between the passes, the
    // question is asked anew.
    checkAsked_ = {hash, password};
    throw HashingNeeded{};
}

void Passwords::makeAskedHashes() {
    // Holds the slot until both answers are made.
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
