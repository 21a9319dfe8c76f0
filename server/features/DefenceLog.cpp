// The defence logs of the arena, the cross-server arena and the mercenary war. In both arenas computer-run
// players challenge the player now and then; each fight is kept to be replayed, and in the arena deleted.
#include "server/fight/BattleRecord.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Defences.h"
#include "server/game/Fighters.h"
#include "server/game/Hero.h"
#include "server/game/Occasions.h"

#include <fmt/chrono.h>

namespace kestrel::server {
namespace {

constexpr int arenaLevel = 18;
constexpr Occasions challenges{.fewestHoursApart = 1, .mostHoursApart = 4, .mostAtOnce = 5};
// A first look finds the challenges of the last hours, and a long absence no more than a handful.
constexpr Whole firstLookBack = 3 * 60 * 60;

DefenceEnd endOf(BattleResult result, bool challengerAbove) {
    switch (result) {
    case BattleResult::win:
        return DefenceEnd::won;
    case BattleResult::draw:
        return DefenceEnd::draw;
    default:
        return challengerAbove ? DefenceEnd::lostToHigherRank : DefenceEnd::lost;
    }
}

ScoreLadder& scoreLadder(Call& call, Ladder ladder) {
    if (ladder == Ladder::crossServer)
        return crossServerLadder(call);
    return arenaLadder(call);
}

// A computer-run player within a few ranks of the defender.
Portrait challengerNear(Call& call, const ScoreLadder& ladder, Whole defenderRank) {
    constexpr Whole reach = 5;
    std::vector<Whole> near;
    for (Whole rank = std::max<Whole>(1, defenderRank - reach);
         rank <= std::min(ladder.size(), defenderRank + reach); ++rank)
        if (rank != defenderRank &&
            isComputerPlayer(ladder.places.at(static_cast<std::size_t>(rank - 1)).uid))
            near.push_back(rank);
    const Whole rank = near.empty() ? 1 : call.random.pick(near);
    return portraitOnLadder(call, ladder.places.at(static_cast<std::size_t>(rank - 1)).uid);
}

// The fight moves the ladder as the player's own challenges do.
void defendAgainstRival(Call& call, Ladder which, Whole at) {
    ScoreLadder& ladder = scoreLadder(call, which);
    const Whole ownRank = joinLadder(ladder, call.player.uid);
    const Portrait rival = challengerNear(call, ladder, ownRank);
    const bool challengerAbove = ladder.rankOf(rival.uid) < ownRank;
    const Whole own = heroPower(call.tables, call.player);
    const Whole strength =
        std::min(rival.zhanli, toWhole(static_cast<double>(own) * call.random.real(0.85, 1.25)));
    const FightOutcome fight =
        simulateFight(defendingParty(call, call.player), {rivalHero(call.tables, rival, strength)},
                      call.tables, call.random);
    Whole pointsLost = 0;
    if (fight.result == BattleResult::win)
        settleFight(call, ladder, call.player.uid, rival.uid);
    else if (fight.result == BattleResult::lost)
        pointsLost = settleFight(call, ladder, rival.uid, call.player.uid);
    const char* replayKind = which == Ladder::crossServer ? "cbReplay" : "pvpReplay";
    recordDefence(call, which, call.player.uid,
                  {.challenger = rival,
                   .result = endOf(fight.result, challengerAbove),
                   .score = pointsLost,
                   .newrank = ladder.rankOf(call.player.uid),
                   .at = at},
                  singleStageRecord(replayKind, fight, {}, call.player.nowmid));
}

void receiveChallenges(Call& call, Ladder which) {
    if (call.player.ulv < arenaLevel)
        return;
    DefenceLog& log = defenceLog(call, which, call.player.uid);
    if (log.nextChallengeAt == 0)
        log.nextChallengeAt = call.now - firstLookBack;
    // After a long absence only the latest challenges are told.
    log.nextChallengeAt = std::max(log.nextChallengeAt, challenges.earliestTold(call));
    challenges.catchUp(call, log.nextChallengeAt, [&](Whole at) { defendAgainstRival(call, which, at); });
}

std::string timeText(Whole at) {
    return fmt::format("{:%m-%d %H:%M}", fmt::gmtime(static_cast<std::time_t>(at)));
}

Record challengerOf(const Portrait& who) {
    return {{"ulv", who.ulv}, {"ujob", who.ujob}, {"uname", who.uname}, {"sex", who.sex}};
}

// The cross-server log writes the challenger into the entry, with his server.
template <Ladder ladder>
Json entryOf(const Defence& defence) {
    const Portrait& who = defence.challenger;
    Record entry{{"puid", who.uid},        {"result", static_cast<int>(defence.result)},
                 {"logid", defence.logid}, {"newrank", defence.newrank},
                 {"score", defence.score}, {"time", timeText(defence.at)}};
    if constexpr (ladder == Ladder::crossServer) {
        const Record challenger = challengerOf(who);
        entry.insert(entry.end(), challenger.begin(), challenger.end());
        entry.emplace_back("sid", crossServerOf(who.uid));
    } else {
        entry.emplace_back("uinfo", challengerOf(who));
    }
    return entry;
}

// The mercenary war's log fills once that war is fought; until then it stays empty.
template <Ladder ladder>
Json historyList(Call& call) {
    if constexpr (ladder != Ladder::mercenaryWar)
        receiveChallenges(call, ladder);
    return done(listOf(defenceLog(call, ladder, call.player.uid).entries, entryOf<ladder>));
}

template <Ladder ladder>
Json deleteReplay(Call& call, Whole logid) {
    if (!deleteDefence(call, ladder, call.player.uid, logid))
        call.refuse("没有这条记录");
    return done();
}

template <Ladder ladder>
Json replay(Call& call, Whole logid) {
    const Json& record = defenceFight(call, ladder, call.player.uid, logid);
    if (record.isNull())
        call.refuse("没有这场战斗的记录");
    return done(record);
}

} // namespace

void addDefenceLogCommands(Commands& commands) {
    commands.add("getPvpHistoryList", historyList<Ladder::arena>);
    commands.add("delPvpReplay", deleteReplay<Ladder::arena>);
    commands.add("pvpReplay", replay<Ladder::arena>);
    commands.add("getPetHistoryList", historyList<Ladder::mercenaryWar>);
    commands.add("delPetReplay", deleteReplay<Ladder::mercenaryWar>);
    commands.add("petWarReplay", replay<Ladder::mercenaryWar>);
    commands.add("getCbistoryList", historyList<Ladder::crossServer>);
    commands.add("cbReplay", replay<Ladder::crossServer>);
}

} // namespace kestrel::server
