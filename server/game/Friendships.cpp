/*
 * Keeps friendships as a pair of entries, one in each player's record, and shows players to one
 * another. befriend and unfriend write both records, which lets areFriends read just one. Computer
 * players' absences are computed, not stored.
 */
#include "server/game/Friendships.h"

#include "server/chat/Standing.h"
#include "server/game/Population.h"

#include <algorithm>

namespace kestrel::server {
namespace {

// How long a computer-run player stays away, at most, and how often his absences change.
constexpr Whole longestAbsence = 5400;
constexpr Whole absenceTurnSeconds = 600;
constexpr Whole absenceSpread = 7919;

Whole secondsAway(Visit& visit, Whole uid) {
    // The factor scatters neighbouring uids across the range: at time 0, uid 3 gives 23757 % 5400
    // = 2157 seconds. The value moves on by one every ten minutes and stays below 5400.
    if (isComputerPlayer(uid))
        return (uid * absenceSpread + visit.now / absenceTurnSeconds) % longestAbsence;
    const Whole seenAt = friendshipsOf(visit, uid).seenAt;
    // A player never seen counts as away for the longest absence, but one seen long ago is not
    // capped at it.
    return seenAt == 0 ? longestAbsence : std::max<Whole>(visit.now - seenAt, 0);
}

} // namespace

void describe(Archive& field, Friendships& friendships) {
    field("friends", friendships.friends);
    field("askedBy", friendships.askedBy);
    field("unseen", friendships.unseen);
    field("seenAt", friendships.seenAt);
}

Friendships& friendshipsOf(Visit& visit, Whole uid) {
    return visit.store.open<Friendships>(uid);
}

bool areFriends(Visit& visit, Whole one, Whole other) {
    return friendshipsOf(visit, one).friends.contains(other);
}

bool befriend(Visit& visit, Whole asker, Whole asked) {
    Friendships& askers = friendshipsOf(visit, asker);
    Friendships& askeds = friendshipsOf(visit, asked);
    // Requests in both directions are dropped before the check for room, so a failed attempt uses
    // them up too.
    askers.askedBy.erase(asked);
    askeds.askedBy.erase(asker);
    if (askers.friends.size() >= mostFriends || askeds.friends.size() >= mostFriends)
        return false;
    askers.friends.insert(asked);
    askeds.friends.insert(asker);
    // Only the asker gets the unseen mark, as the other side is the one who was asked.
    askers.unseen.insert(asked);
    return true;
}

void unfriend(Visit& visit, Whole one, Whole other) {
    // Runs once from each side; erasing an absent entry does nothing, so players who are not
    // friends may be passed.
    for (const auto& [self, them] : {std::pair(one, other), std::pair(other, one)}) {
        Friendships& friendships = friendshipsOf(visit, self);
        friendships.friends.erase(them);
        friendships.unseen.erase(them);
    }
}

const Player& namedPlayer(Visit& visit, Whole uid) {
    const std::vector<std::string> stored = visit.store.keys<Player>();
    // Stored keys are text, so the uid is compared in decimal form, and only a uid found there is
    // opened.
    if (uid <= 0 || std::ranges::find(stored, std::to_string(uid)) == stored.end())
        visit.refuse("没有这个玩家");
    const Player& player = visit.store.open<Player>(uid);
    // A stored player without a job counts as nonexistent.
    if (player.ujob == 0)
        visit.refuse("没有这个玩家");
    return player;
}

Json friendRecord(Visit& visit, Whole uid) {
    const Portrait portrait = portraitOf(visit.tables, visit.store.open<Player>(uid));
    const int country = visit.store.open<Standing>(uid).country;
    return Record{{"uid", uid},
                  {"uname", portrait.uname},
                  {"ujob", portrait.ujob},
                  {"sex", portrait.sex},
                  {"ulv", portrait.ulv},
                  {"zhanli", portrait.zhanli},
                  {"cid", country == Standing{}.country ? 0 : country},
                  {"cname", ""},
                  {"tsleft", secondsAway(visit, uid)}};
}

} // namespace kestrel::server
