/*
 * Runs the team battles from sign-up to mail. teamBattleEntries hands out the open sign-ups after
 * settling a battle that is due; settleTeamBattle empties them and passes them to fightBattle,
 * which makes up the teams, records the knockout in the archive and mails the real players. The
 * stored mark steers it all: 0 means that no sign-up is open, and a passed one that a battle is
 * owed. Within a battle, teams are known by their index in one vector, which the placings share.
 */
#include "server/game/TeamBattles.h"

#include "model/Ids.h"
#include "server/frame/Deferred.h"
#include "server/frame/Reply.h"
#include "server/game/LadderDay.h"
#include "server/game/Mailbox.h"
#include "server/game/Population.h"

namespace kestrel::server {
namespace {

constexpr Whole goldPerLevel = 1000;
constexpr int fewestTeams = 5, mostTeams = 7;
constexpr int paidBattlesADay = 3;

Whole sinceDayBegan(const Visit& visit) {
    return secondsPerDay - visit.secondsToNextDay();
}

// Computer players who are in no team yet.
std::vector<Whole> idleRivals(Visit& visit, const std::set<Whole>& taken) {
    std::vector<Whole> uids;
    for (const Portrait& rival : rivals(visit))
        if (!taken.contains(rival.uid))
            uids.push_back(rival.uid);
    return uids;
}

std::vector<std::vector<Whole>> teamsOfBattle(Visit& visit, const TeamBattleEntries& entries) {
    std::vector<std::vector<Whole>> teams;
    std::set<Whole> taken;
    for (const FoundedTeam& team : entries.teams) {
        teams.push_back(team.members);
        taken.insert(team.members.begin(), team.members.end());
    }
    // The pool is cut into fives in its own order: 7 players give a team of 5 and one of 2, to be
    // filled below.
    for (std::size_t from = 0; from < entries.pool.size(); from += teamSize) {
        teams.emplace_back(entries.pool.begin() + static_cast<std::ptrdiff_t>(from),
                           entries.pool.begin() +
                               static_cast<std::ptrdiff_t>(std::min(from + teamSize, entries.pool.size())));
        taken.insert(teams.back().begin(), teams.back().end());
    }
    // An odd number of teams, so that the last, a player's, sits out the first round.
    std::size_t wanted = std::max<std::size_t>(
        static_cast<std::size_t>(visit.random.between(fewestTeams, mostTeams)), teams.size());
    // Adds one to an even number: 6 becomes 7, while 5 stays 5.
    wanted += 1 - wanted % 2;
    teams.resize(std::max(teams.size(), wanted));
    std::vector<Whole> spare = idleRivals(visit, taken);
    // Teams with players come first here, so they are filled before the all-computer ones if
    // computer players run short.
    for (auto& team : teams)
        while (team.size() < teamSize && !spare.empty()) {
            const auto drawn = spare.begin() + visit.random.between(0, static_cast<int>(spare.size()) - 1);
            team.push_back(*drawn);
            spare.erase(drawn);
        }
    // Computer players may run out before a team gets one, and fightingTeam needs a first member
    // to lead.
    std::erase_if(teams, [](const auto& team) { return team.empty(); });
    // Puts the team added first at the end: the first founded one, or the first of the pool if
    // none was founded.
    std::ranges::reverse(teams);
    return teams;
}

FightingTeam fightingTeam(Visit& visit, Whole number, std::size_t index, const std::vector<Whole>& members) {
    const Player& leader = visit.store.open<Player>(members.front());
    // Team 0 of battle 12 gets id 1201. Ids stay apart between battles as long as a battle has at
    // most 100 teams.
    return {.id = number * 100 + static_cast<Whole>(index) + 1,
            .name = visit.text("{1}的小队", shownName(visit.tables, leader)),
            .members = members};
}

struct Placing {
    int won = 0;
    bool champion = false;
};

// Plays bouts until one team is left, and returns the placings in the order of teams. Of 5 teams,
// the last has byes in bouts 0 and 1 and first fights in the final. A bye adds nothing to won, so
// that team can be champion with one win.
std::vector<Placing> knockout(Visit& visit, Whole number, const std::vector<FightingTeam>& teams,
                              FoughtBattle& battle) {
    std::vector<Placing> standings(teams.size());
    std::vector<std::size_t> alive(teams.size());
    for (std::size_t index = 0; index < alive.size(); ++index)
        alive.at(index) = index;
    Whole fights = 0;
    for (int bout = 0; alive.size() > 1; ++bout) {
        std::vector<std::size_t> next;
        for (std::size_t pair = 0; pair + 1 < alive.size(); pair += 2) {
            const FightingTeam& first = teams.at(alive.at(pair));
            const FightingTeam& second = teams.at(alive.at(pair + 1));
            TeamFight fight = fightTeams(visit, first, second, "getGvgReply");
            // The count runs on through all bouts: the first fight of battle 12 is 12001, the
            // second 12002.
            const Whole logid = number * 1000 + ++fights;
            battle.reports[logid] = std::move(fight.report);
            battle.replays[logid] = std::move(fight.replay);
            // Both teams get the same record, so result 1 means a win for the team in gid, not for
            // the one whose list is read.
            const TeamRound round{bout, first.id, first.name, second.name, fight.firstWon ? 1 : 0, logid};
            battle.rounds[first.id].push_back(round);
            battle.rounds[second.id].push_back(round);
            const std::size_t winner = alive.at(fight.firstWon ? pair : pair + 1);
            ++standings.at(winner).won;
            next.push_back(winner);
        }
        if (alive.size() % 2 == 1)
            next.push_back(alive.back()); // a bye
        alive = std::move(next);
    }
    if (!alive.empty())
        standings.at(alive.front()).champion = true;
    return standings;
}

// A few battles a day bring their rewards.
bool isPaid(Visit& visit, Whole uid) {
    Call call(visit, uid);
    LadderDay& day = ladderDay(call, Ladder::teamBattle);
    // Counts the battle as it asks, so it must run just once for a player and battle. Calls that
    // find 0, 1 or 2 are paid; one that finds 3 is not.
    return day.challenges++ < paidBattlesADay;
}

// The team-battle mail names the battle in its count, so the fragments come in a mail of their own.
void mailResult(Visit& visit, Whole number, const FightingTeam& team, const Placing& placing) {
    for (const Whole uid : team.members) {
        if (isComputerPlayer(uid))
            continue;
        Letter letter{.kind = MailKind::teamBattle,
                      .text = {.key = "多人团战已经结束,你的队伍赢了{1}轮,点击查看战况",
                               .arguments = {std::to_string(placing.won)}},
                      .subject = number};
        // Kept for the second mail, as asking again would use up another battle.
        const bool paid = isPaid(visit, uid);
        // A player of level 40 whose team won 2 rounds gets 1000 * 40 * 3 = 120000 gold; without a
        // win, 40000.
        if (paid)
            letter.items[ItemId::gold] = goldPerLevel * visit.store.open<Player>(uid).ulv * (1 + placing.won);
        deliver(visit, uid, std::move(letter));
        const bool leads = uid == team.members.front();
        // A leader has 1 in any case and 3 as champion; another member has 1 as champion,
        // otherwise 0.
        const Whole fragments = (leads ? 1 : 0) + (placing.champion ? (leads ? 2 : 1) : 0);
        if (paid && fragments > 0)
            deliver(visit, uid,
                    {.text = {.key = "多人团战奖励"}, .items = {{teamBattleChampionItem, fragments}}});
    }
}

void fightBattle(Visit& visit, Whole number, const TeamBattleEntries& entries) {
    std::vector<FightingTeam> teams;
    for (const auto& members : teamsOfBattle(visit, entries))
        teams.push_back(fightingTeam(visit, number, teams.size(), members));
    auto& archive = visit.store.open<TeamBattleArchive>().battles;
    FoughtBattle& battle = archive[number];
    for (const FightingTeam& team : teams)
        for (const Whole uid : team.members)
            battle.teamOf[uid] = team.id;
    const std::vector<Placing> standings = knockout(visit, number, teams, battle);
    for (std::size_t index = 0; index < teams.size(); ++index)
        mailResult(visit, number, teams.at(index), standings.at(index));
    // The map is in order of battle number, so its first entry is the oldest.
    while (archive.size() > battlesKept)
        archive.erase(archive.begin());
}

} // namespace

void describe(Archive& field, FoundedTeam& team) {
    field("leader", team.leader);
    field("members", team.members);
}

void describe(Archive& field, TeamBattleEntries& entries) {
    field("mark", entries.mark);
    field("pool", entries.pool);
    field("teams", entries.teams);
}

void describe(Archive& field, TeamRound& round) {
    field("bout", round.bout);
    field("gid", round.gid);
    field("gname", round.gname);
    field("armname", round.armname);
    field("result", round.result);
    field("logid", round.logid);
}

void describe(Archive& field, FoughtBattle& battle) {
    field("rounds", battle.rounds);
    field("teamOf", battle.teamOf);
    field("reports", battle.reports);
    field("replays", battle.replays);
}

void describe(Archive& field, TeamBattleArchive& archive) {
    field("battles", archive.battles);
}

Whole nextTeamBattleAt(const Visit& visit) {
    // Five hours into the day, one hour has passed since the last mark, so the next is three hours
    // off. Exactly on a mark, this gives the one four hours later, not the present moment.
    return visit.now + teamBattleEvery - sinceDayBegan(visit) % teamBattleEvery;
}

bool isTeamBattleUnderWay(const Visit& visit) {
    // Goes by the clock alone, so it holds for the first 600 seconds after a mark even if nobody
    // had signed up.
    return sinceDayBegan(visit) % teamBattleEvery < teamBattleLasts;
}

void settleTeamBattle(Visit& visit) {
    TeamBattleEntries& entries = visit.store.open<TeamBattleEntries>();
    if (entries.mark == 0 || entries.mark > visit.now)
        return;
    // Emptied before the fight, so that a later call does not find the same entries and fight the
    // battle again.
    const TeamBattleEntries fought = std::exchange(entries, {});
    // Without sign-ups nothing is fought, yet the mark is cleared. Marks are whole periods apart,
    // so the division gives each battle its own number.
    if (!fought.pool.empty() || !fought.teams.empty())
        fightBattle(visit, fought.mark / teamBattleEvery, fought);
}

TeamBattleEntries& teamBattleEntries(Visit& visit) {
    // Has to come first, or new sign-ups would join a battle whose time has passed.
    settleTeamBattle(visit);
    TeamBattleEntries& entries = visit.store.open<TeamBattleEntries>();
    if (entries.mark == 0)
        entries.mark = nextTeamBattleAt(visit);
    return entries;
}

void addTeamBattleActions(DeferredActions& actions) {
    // The stored mark decides, not the action, so one that comes early, or after a lobby visit has
    // settled the battle, fights nothing.
    actions.add(teamBattleAction, [](Visit& visit, Whole, const Json&) { settleTeamBattle(visit); });
}

} // namespace kestrel::server
