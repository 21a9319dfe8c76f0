/*
 * Guards passwords with a slow salted hash and random keys with a fast digest, both from
 * libsodium. Each public function starts the library itself, so callers need no setup and no
 * order.
 */
#include "server/frame/Secrets.h"

#include "engine/base/Error.h"

#include <sodium.h>

#include <array>

namespace kestrel::server {
namespace {

using KeyBytes = std::array<unsigned char, 16>;

// Harmless to repeat: sodium_init gives 1 when it has run before, and only a negative result is a
// failure.
void startSodium() {
    if (sodium_init() < 0)
        throw Error("Cannot start libsodium");
}

std::string hex(const KeyBytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

std::string hashPassword(const std::string& password, HashStrength strength) {
    startSodium();
    const bool full = strength == HashStrength::full;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          full ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                          full ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0)
        throw Error("Out of memory while hashing a password");
    return hash.data();
}

bool passwordMatches(const std::string& hash, const std::string& password) {
    startSodium();
    // The salt and cost are read from the hash, so both strengths are checked alike.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string randomKey() {
    startSodium();
    KeyBytes bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return hex(bytes);
}

// No salt, so equal keys give equal digests and a stored one can be found by comparison.
std::string keyDigest(const std::string& key) {
    startSodium();
    KeyBytes digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(key.data()),
                       key.size(), nullptr, 0);
    return hex(digest);
}

} // namespace kestrel::server
