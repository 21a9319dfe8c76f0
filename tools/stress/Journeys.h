#pragma once

#include <string>
#include <vector>

// The journey tests that are linked into this program.
namespace kestrel {

// As "Suite.Test".
std::vector<std::string> journeyNames();

// Says nothing of its expectations, nor of what it throws. Once in a process.
void runJourney(const std::string& name);

} // namespace kestrel
