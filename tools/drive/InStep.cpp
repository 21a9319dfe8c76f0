#include "tools/drive/InStep.h"

#include "model/User.h"
#include "server/game/Player.h"

namespace kestrel {
namespace {

// Works for the client's User and the server's Player alike.
std::set<std::string> possessions(const auto& owner, const auto& items, const auto& pieces) {
    std::set<std::string> lines{fmt::format("gold {}", owner.ucoin), fmt::format("diamonds {}", owner.ug),
                                fmt::format("experience {}", owner.uexp)};
    std::map<int, Whole> counts(items.begin(), items.end());
    counts[ItemId::strengtheningStone] += owner.s1;
    for (const auto& [item, count] : counts)
        if (count != 0)
            lines.insert(fmt::format("item {} x {}", item, count));
    for (const auto& [eid, piece] : pieces)
        lines.insert(fmt::format("piece {} template {} +{} worn by {} locked {} artifact {}/{}", eid,
                                 piece.ceid, piece.uplv, piece.euser, piece.islock, piece.advp, piece.advlv));
    return lines;
}

std::string medalLine(const MedalRecord& medal) {
    return fmt::format("medal {} template {} exp {} aura {} Lv.{} exp {} locked {} worn by {} in {}",
                       medal.pid, medal.cpid, medal.exp, medal.auraid, medal.blv, medal.bexp, medal.islock,
                       medal.partnerid, medal.pettype);
}

std::set<std::string> medalsOf(const User& user) {
    std::set<std::string> lines;
    for (const auto& [level, medals] : user.souls)
        for (const auto& [pid, medal] : medals)
            lines.insert(medalLine(medal));
    for (const auto& [partnerid, slots] : user.userPartnerSouls)
        for (const auto& [slot, medal] : slots)
            lines.insert(medalLine(medal));
    return lines;
}

std::set<std::string> medalsOf(const server::Player& player) {
    std::set<std::string> lines;
    for (const auto& [pid, medal] : player.medals)
        lines.insert(medalLine(medal));
    return lines;
}

} // namespace

std::vector<std::string> differencesFromServer(Driver& player) {
    const User& user = player.game().user;
    const server::Player stored = player.server().player(player.account());
    std::set<std::string> onClient = possessions(user, user.userItems, user.userEquips);
    std::set<std::string> onServer = possessions(stored, stored.items, stored.equips);
    onClient.merge(medalsOf(user));
    onServer.merge(medalsOf(stored));

    std::vector<std::string> differences;
    for (const std::string& line : onClient)
        if (!onServer.contains(line))
            differences.push_back("client: " + line);
    for (const std::string& line : onServer)
        if (!onClient.contains(line))
            differences.push_back("server: " + line);
    return differences;
}

} // namespace kestrel
