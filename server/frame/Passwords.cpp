#include "server/frame/Passwords.h"

namespace kestrel::server {
namespace {

// Each takes tens of MiB while it runs.
constexpr std::ptrdiff_t hashesAtOnce = 2;

std::counting_semaphore<hashesAtOnce>& hashingSlots() {
    static std::counting_semaphore<hashesAtOnce> slots(hashesAtOnce);
    return slots;
}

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
    hashingSlots().acquire();
    try {
        if (hashAsked_) {
            const std::string asked = *std::exchange(hashAsked_, std::nullopt);
            hashes_[asked] = hashPassword(asked, strength_);
        }
        if (checkAsked_) {
            const auto asked = *std::exchange(checkAsked_, std::nullopt);
            checks_[asked] = passwordMatches(asked.first, asked.second);
        }
    } catch (...) {
        hashingSlots().release();
        throw;
    }
    hashingSlots().release();
}

} // namespace kestrel::server
