// What a team-battle mail opens: the rounds of the viewer's team, a round's report and its replay.
#include "server/game/TeamBattles.h"

namespace kestrel::server {
namespace {

// Looks up what fought team battles left in the archive: the rounds of the viewer's team, and the
// report or replay of one round. Every request goes through one lookup by battle number, which the
// round requests work out from the log id. A battle or round that is no longer kept is refused as
// expired.
const FoughtBattle& foughtBattle(Call& call, Whole number) {
    // Settling comes before the archive is searched, so a battle settled by this very call can be
    // found below.
    settleTeamBattle(call);
    const auto& battles = call.store.open<TeamBattleArchive>().battles;
    const auto found = battles.find(number);
    if (found == battles.end())
        call.refuse("该战报已过期");
    return found->second;
}

// [1, rounds of the viewer's team, the team's id]
Json getGvgbattle(Call& call, Whole number) {
    const FoughtBattle& battle = foughtBattle(call, number);
    const auto team = battle.teamOf.find(call.player.uid);
    if (team == battle.teamOf.end())
        call.refuse("你没有参加这场团战");
    const auto rounds = battle.rounds.find(team->second);
    // Stands in for a team with no rounds: its member gets an empty list and the team's id, not a
    // refusal.
    const std::vector<TeamRound> none;
    return done(listOf(rounds == battle.rounds.end() ? none : rounds->second,
                       [](const TeamRound& round) {
                           return Record{{"bout", round.bout},     {"gid", round.gid},
                                         {"gname", round.gname},   {"armname", round.armname},
                                         {"result", round.result}, {"logid", round.logid},
                                         {"glogid", round.logid}};
                       }),
                team->second);
}

// A round's log id names its battle.
const Json& reportOrReplay(Call& call, Whole logid, bool replay) {
    // Whole division drops the last three digits: log id 7012 belongs to battle 7. The full id is
    // then the key among that battle's reports or replays.
    const FoughtBattle& battle = foughtBattle(call, logid / 1000);
    const auto& kept = replay ? battle.replays : battle.reports;
    const auto found = kept.find(logid);
    if (found == kept.end())
        call.refuse("该战报已过期");
    return found->second;
}

Json getGvglog(Call& call, Whole logid) {
    return done(reportOrReplay(call, logid, false));
}

Json getGvgReply(Call& call, Whole logid) {
    return done(reportOrReplay(call, logid, true));
}

} // namespace

void addTeamBattleResultCommands(Commands& commands) {
    commands.add("getGvgbattle", getGvgbattle);
    commands.add("getGvglog", getGvglog);
    commands.add("getGvgReply", getGvgReply);
}

} // namespace kestrel::server
