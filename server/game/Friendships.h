#pragma once

#include "server/frame/Call.h"

// Who is whose friend, and who has asked whom. Both sides of a friendship keep it.
namespace kestrel::server {

inline constexpr std::size_t mostFriends = 30;

struct Friendships {
    static constexpr auto kind = "friendships";
    std::set<Whole> friends;
    // The players who asked to be friends, with the time each asked.
    std::map<Whole, Whole> askedBy;
    // Friends made since the player last looked at his list.
    std::set<Whole> unseen;
    // When the player last asked for one of his lists.
    Whole seenAt = 0;
};

void describe(Archive& field, Friendships& friendships);

Friendships& friendshipsOf(Visit& visit, Whole uid);
bool areFriends(Visit& visit, Whole one, Whole other);
// Makes them friends, unless either has no room; gives whether they are.
bool befriend(Visit& visit, Whole asker, Whole asked);
void unfriend(Visit& visit, Whole one, Whole other);

// The player, computer-run or not, that a command names; refuses one who does not exist.
const Player& namedPlayer(Visit& visit, Whole uid);
// A player as the friends lists show him.
Json friendRecord(Visit& visit, Whole uid);

} // namespace kestrel::server
