#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace kestrel::attack {

// What an attack is told, and what it tells of itself.
struct Front {
    int port = 0;
    std::string host;
    // Its address is 127.0.0.0 + peer; the honest player's is 127.0.0.1.
    int peer = 1;
    // Someone else's account, made before the attack.
    std::string account;
    std::atomic<bool>& stop;
    // Counts that the attack reports, such as replies it got.
    std::atomic<long>& tally;
};

struct Attack {
    const char* name;
    // What the tally counts.
    const char* tallied;
    int peers;
    std::function<void(Front&)> peer;
};

std::vector<Attack> allAttacks();

// The payload of a command sent over its own connection from 127.0.0.0 + peer; empty when there was no reply.
std::string command(int port, const std::string& host, const std::string& form, const std::string& extra = "",
                    int peer = 1);
std::string signInForm(const std::string& account, const std::string& password);

} // namespace kestrel::attack
