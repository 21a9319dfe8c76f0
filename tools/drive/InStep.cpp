/*
 * Compares what the client holds for a player with what the server has stored, by turning each
 * side into a map from a description to a count. The parts with the same field names on both sides
 * go through one template, while medals are gathered from each side's own containers. Two holdings
 * are equal only if their descriptions match to the letter, so both sides must build them with the
 * same code. Neither comparison settles first, so a reply still on its way can show up as a
 * difference.
 */
#include "tools/drive/InStep.h"

#include "model/User.h"
#include "server/game/Player.h"

namespace kestrel {
namespace {

// Works for the client's User and the server's Player alike. A piece counts once, under all that it is.
Possessions possessions(const auto& owner, const auto& items, const auto& pieces) {
    Possessions counts{{"gold", owner.ucoin}, {"diamonds", owner.ug}, {"experience", owner.uexp}};
    for (const auto& [item, count] : items)
        counts[fmt::format("item {}", item)] += count;
    // Adds to whatever the items already hold under that id: 2 there and 5 in s1 make 7.
    counts[fmt::format("item {}", ItemId::strengtheningStone)] += owner.s1;
    // The whole state is part of the key, so a piece at +3 on one side and +4 on the other gives
    // two entries, not one with a changed count.
    for (const auto& [eid, piece] : pieces)
        ++counts[fmt::format("piece {} template {} +{} worn by {} locked {} artifact {}/{}", eid, piece.ceid,
                             piece.uplv, piece.euser, piece.islock, piece.advp, piece.advlv)];
    // An item kept at 0 on one side and absent on the other is thus no difference.
    std::erase_if(counts, [](const auto& each) { return each.second == 0; });
    return counts;
}

std::string medalLine(const MedalRecord& medal) {
    return fmt::format("medal {} template {} exp {} aura {} Lv.{} exp {} locked {} worn by {} in {}",
                       medal.pid, medal.cpid, medal.exp, medal.auraid, medal.blv, medal.bexp, medal.islock,
                       medal.partnerid, medal.pettype);
}

// The client keeps medals in two places, the server in one. A medal present in both places counts
// 2 here.
void addMedals(const User& user, Possessions& counts) {
    for (const auto& [level, medals] : user.souls)
        for (const auto& [pid, medal] : medals)
            ++counts[medalLine(medal)];
    for (const auto& [partnerid, slots] : user.userPartnerSouls)
        for (const auto& [slot, medal] : slots)
            ++counts[medalLine(medal)];
}

void addMedals(const server::Player& player, Possessions& counts) {
    for (const auto& [pid, medal] : player.medals)
        ++counts[medalLine(medal)];
}

// Pieces and medals are written without their count, so the same line from both sides means that
// only the counts differ.
std::string lineOf(const std::pair<const std::string, Whole>& possession) {
    const auto& [what, count] = possession;
    return what.starts_with("piece ") || what.starts_with("medal ") ? what
                                                                    : fmt::format("{} x {}", what, count);
}

Possessions possessionsOnClient(Driver& player) {
    const User& user = player.game().user;
    Possessions counts = possessions(user, user.userItems, user.userEquips);
    addMedals(user, counts);
    return counts;
}

Possessions possessionsOnServer(Driver& player) {
    const server::Player stored = player.server().player(player.account());
    Possessions counts = possessions(stored, stored.items, stored.equips);
    addMedals(stored, counts);
    return counts;
}

} // namespace

std::vector<std::string> differencesFromServer(Driver& player) {
    const Possessions onClient = possessionsOnClient(player);
    const Possessions onServer = possessionsOnServer(player);
    std::vector<std::string> differences;
    // With 5 gold on the client and 3 on the server, this loop adds "client: gold x 5" and the
    // next "server: gold x 3". Something held by one side alone gives one line.
    for (const auto& possession : onClient)
        if (!onServer.contains(possession.first) || onServer.at(possession.first) != possession.second)
            differences.push_back("client: " + lineOf(possession));
    for (const auto& possession : onServer)
        if (!onClient.contains(possession.first) || onClient.at(possession.first) != possession.second)
            differences.push_back("server: " + lineOf(possession));
    return differences;
}

Possessions surplusOverServer(Driver& player) {
    Possessions surplus = possessionsOnClient(player);
    // What only the server has starts at 0 here and turns negative: none against 3 gives -3.
    for (const auto& [what, count] : possessionsOnServer(player))
        surplus[what] -= count;
    std::erase_if(surplus, [](const auto& each) { return each.second == 0; });
    return surplus;
}

} // namespace kestrel
