#pragma once

#include "server/PracticeServer.h"

#include <string>
#include <vector>

namespace kestrel::server {

// Fills a realm as a played one is filled: its clubs full and their caravans on the road, every country
// crowned with its week on the clock, the events running, and a crowd of players of every level beside the
// computer-run ones. Through the server's back doors; the accounts' first logins set their passwords.
void gatherCrowd(PracticeServer& server, int players);

// Two more accounts of the crowd: the honest player's, in a computer players' club, and the attacker's own.
inline constexpr auto honestAccount = "Honest";
inline constexpr auto attackerAccount = "Rushed";
inline constexpr Whole computerFriendOfTheAttacker = 1;

// A command and its parameters as JSON.
struct CrowdCommand {
    std::string name;
    std::string parameters;
};

// What the honest player asks in turn, as the client does on the pages of the clubs, the countries and the
// events. Each is answered, though not each with status 1.
std::vector<CrowdCommand> honestCommands();
// What reads the whole realm, its players, clubs or caravans, for each call.
std::vector<CrowdCommand> listsOfTheRealm();

} // namespace kestrel::server
