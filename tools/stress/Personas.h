#pragma once

#include "tools/drive/Driver.h"

#include <cstdint>

namespace kestrel {

// A newcomer stands nowhere yet. A seasoned player may, and a veteran always stands in a club and a country:
// as a member and a commoner of the computer players', or as the leader and king of his own.
enum class Persona { newcomer, seasoned, veteran };

Persona personaOf(std::uint64_t seed);
void logInAs(Persona persona, std::uint64_t seed, Driver& player);

} // namespace kestrel
