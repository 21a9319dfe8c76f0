#pragma once

#include <string>

namespace kestrel::server {

enum class HashStrength { full, cheapForTests };

// Salted and slow; the result names its own strength.
std::string hashPassword(const std::string& password, HashStrength strength);
bool passwordMatches(const std::string& hash, const std::string& password);

// A key that cannot be guessed, and the form in which it is stored.
std::string randomKey();
std::string keyDigest(const std::string& key);

} // namespace kestrel::server
