// The Hun raid: its sign-up, the standings of the last raid, the kill feed while it runs, a player's own
// record, the leaders' slayers, the replays, and the reward of the points.
#include "server/game/HunRaid.h"
#include "model/HunRaidRules.h"
#include "server/frame/Deferred.h"
#include "server/game/Titles.h"
#include "server/game/Wallet.h"

#include <algorithm>
#include <fmt/format.h>

namespace kestrel::server {
namespace {

// Of "getHuninfo".
constexpr int statusRunning = 2;
constexpr int statusResting = 3;
constexpr std::size_t personsShown = 3;
// A row of cfg_chenghao: the slayer of a Hun chief.
constexpr int frontierHero = 9;

// What a rank of the points ranking brings, besides the gold of the points.
struct RankReward {
    // The last rank that the row covers; the row begins just after the previous row's last rank.
    Whole lastRank;
    Whole diamonds;
    Whole stones;
};

// Rows must stay in ascending order of lastRank, because the first one that reaches the rank is
// taken: rank 2 passes over the first row and gets 200 diamonds and 40 stones. The open-ended last
// row makes sure that the search finds one.
constexpr std::array rankRewards{RankReward{1, 300, 60}, RankReward{3, 200, 40}, RankReward{10, 100, 30},
                                 RankReward{50, 50, 20}, RankReward{INT64_MAX, 20, 10}};

struct HunRanked {
    Whole uid = 0;
    HunScore score;
};

// Copies the scores into a list from most points to fewest. The sort is stable, so players with
// equal points keep the order in which the raid holds them, and their ranks do not change between
// calls.
std::vector<HunRanked> hunRanking(const HunRaid& raid) {
    std::vector<HunRanked> all;
    for (const auto& [uid, score] : raid.scores)
        all.push_back({uid, score});
    std::ranges::stable_sort(all, std::greater(), [](const HunRanked& one) { return one.score.points; });
    return all;
}

// Ranks count from 1, and 0 means that the player has no score. Players with equal points still
// get different ranks, by their place in the list.
Whole rankOf(const std::vector<HunRanked>& all, Whole uid) {
    const auto mine = std::ranges::find(all, uid, &HunRanked::uid);
    return mine == all.end() ? 0 : mine - all.begin() + 1;
}

// Adds up the points of each country's players. Scores without a valid country are left out, and a
// country that nobody scored for has no row.
Json countryStandings(const std::vector<HunRanked>& all) {
    std::map<int, Whole> byCountry;
    for (const HunRanked& one : all)
        if (isCountryIndex(one.score.cid))
            byCountry[one.score.cid] += one.score.points;
    // A map is ordered by its key, so the sums are copied out to be sorted by points. Countries
    // with equal sums stay in order of their index.
    std::vector<std::pair<int, Whole>> sorted(byCountry.begin(), byCountry.end());
    std::ranges::stable_sort(sorted, std::greater(), &std::pair<int, Whole>::second);
    return listOf(sorted, [](const std::pair<int, Whole>& country) {
        return Record{{"cid", countryId(country.first)}, {"score", country.second}};
    });
}

// The list is taken by value because it is cut down here, while the caller still needs the full
// ranking for the player's own rank.
Json personStandings(Visit& visit, std::vector<HunRanked> all) {
    // Without the minimum, a raid with fewer than three players would be padded with empty
    // entries.
    all.resize(std::min(all.size(), personsShown));
    return listOf(all, [&](const HunRanked& one) {
        return Record{
            {"name", nameOf(visit, one.uid)}, {"cid", countryId(one.score.cid)}, {"score", one.score.points}};
    });
}

bool rewardWaits(const HunRaid& raid, Whole uid) {
    return std::ranges::find(raid.rewardsWaiting, uid) != raid.rewardsWaiting.end();
}

// The slayers as "name1" to "name3".
Json slayersOf(Visit& visit, const HunEncounter& encounter) {
    // Starts as an empty record, so that the fields can be set on it by name.
    Json row = Record{};
    for (std::size_t place = 0; place < encounter.uids.size(); ++place)
        row.set(fmt::format("name{}", place + 1), nameOf(visit, encounter.uids[place]));
    return row;
}

Json killRow(Visit& visit, const HunEncounter& encounter) {
    Json row = slayersOf(visit, encounter);
    row.set("type", encounter.type);
    return row;
}

// The kills told so far, in the order they came.
template <class Keep>
Json killsSoFar(Visit& visit, const HunRaid& raid, Keep keep) {
    Json::Array rows;
    // An encounter that was lost is left out, and so is one whose time is still ahead, so the feed
    // grows as the raid goes on.
    for (const HunEncounter& encounter : raid.encounters)
        if (encounter.won && encounter.time <= visit.now && keep(encounter))
            rows.push_back(killRow(visit, encounter));
    return rows;
}

// The answer has three shapes. While the raid runs it is the kill feed alone; while it rests, the
// standings with the player's points, rank and waiting reward; otherwise the same standings, with
// the seconds to the next start and whether the player has signed up.
Json getHuninfo(Call& call) {
    if (!countryOf(countriesOf(call), call.player.uid))
        call.refuse("你还没有国家");
    const HunRaid& raid = hunRaidOf(call);
    const HunPhase phase = hunPhaseOf(raid, call.now);
    if (phase == HunPhase::running)
        return list(statusRunning, killsSoFar(call, raid, [](const HunEncounter&) { return true; }));
    const std::vector<HunRanked> all = hunRanking(raid);
    const Whole uid = call.player.uid;
    // A player who took no part has no entry, and at would throw for one.
    const Whole points = raid.scores.contains(uid) ? raid.scores.at(uid).points : 0;
    const int waits = rewardWaits(raid, uid) ? 1 : 0;
    if (phase == HunPhase::resting)
        return list(statusResting, countryStandings(all), personStandings(call, all), points,
                    rankOf(all, uid), waits);
    const bool signedUp = std::ranges::find(raid.signedUp, uid) != raid.signedUp.end();
    return done(countryStandings(all), personStandings(call, all), points, rankOf(all, uid),
                hunRaidStart(call.now) - call.now, signedUp ? 1 : 0, waits);
}

Json joinHun(Call& call) {
    HunRaid& raid = hunRaidOf(call);
    const Whole uid = call.player.uid;
    // Both have to hold: the raid is in its sign-up phase, and the time left until the start lies
    // within the sign-up window.
    if (hunPhaseOf(raid, call.now) != HunPhase::signUp || !signUpOpen(hunRaidStart(call.now) - call.now))
        call.refuse("不在报名时间段");
    if (!mayJoinHunRaid(call, uid))
        call.refuse("只有竞技场前100名才能报名");
    // A reward is worked out from the raid's scores at the moment it is claimed, so an old one has
    // to be settled before the player enters again.
    if (rewardWaits(raid, uid))
        call.refuse("请先领取奖励");
    // Keeps each player in the list only once.
    if (std::ranges::find(raid.signedUp, uid) != raid.signedUp.end())
        call.refuse("您已经加入活动了");
    raid.signedUp.push_back(uid);
    return done();
}

Json myhun(Call& call) {
    const HunRaid& raid = hunRaidOf(call);
    const auto mine = raid.scores.find(call.player.uid);
    // A player without a score gets the same three fields, with zeros and an empty list.
    if (mine == raid.scores.end())
        return done(0, Json::Array{}, 0);
    return done(mine->second.points,
                listOf(mine->second.leaders,
                       [](int type) {
                           return Record{{"type", type}};
                       }),
                mine->second.hunsKilled);
}

Json getHunBossList(Call& call) {
    const HunRaid& raid = hunRaidOf(call);
    return done(
        killsSoFar(call, raid, [](const HunEncounter& encounter) { return hun::isLeader(encounter.type); }));
}

// The day is a fixed word and only the clock is computed: 45,000 seconds into a day give 12:30.
// The hours are those of the raw time, with no shift for a time zone.
std::string hunTimeOf(Visit& visit, Whole time) {
    return fmt::format("{} {:02}:{:02}", visit.text("周日"), time % secondsPerDay / 3600, time % 3600 / 60);
}

Json getHunList(Call& call) {
    const HunRaid& raid = hunRaidOf(call);
    Json::Array rows;
    for (const HunEncounter& encounter : raid.encounters) {
        const bool mine = std::ranges::find(encounter.uids, call.player.uid) != encounter.uids.end();
        // Skips encounters of other players, those with no logid, and those whose time has not
        // come yet. Lost encounters do appear here, unlike in the kill feed, and are told apart by
        // "result".
        if (!mine || encounter.logid == 0 || encounter.time > call.now)
            continue;
        Json row = slayersOf(call, encounter);
        row.set("type1", encounter.type);
        row.set("result", encounter.won ? 1 : 0);
        row.set("time", hunTimeOf(call, encounter.time));
        row.set("logid", encounter.logid);
        rows.push_back(row);
    }
    return done(rows);
}

// What one player is due. The preview and the claim both build it with hunRewardOf, so they show
// the same amounts.
struct HunReward {
    Whole rank = 0;
    Whole points = 0;
    Whole gold = 0;
    std::vector<std::pair<int, Whole>> items;
    std::vector<int> leaders;
};

// Refuses unless the reward still waits. Each player in rewardsWaiting must also have an entry in
// scores, since the lookup below relies on it.
HunReward hunRewardOf(Call& call, const HunRaid& raid) {
    if (!rewardWaits(raid, call.player.uid))
        call.refuse("没有可领取的奖励");
    const HunScore& mine = raid.scores.at(call.player.uid);
    const Whole rank = rankOf(hunRanking(raid), call.player.uid);
    // The first row whose lastRank is not below the rank wins: rank 7 fails 1 and 3, fits 10, and
    // brings 100 diamonds and 30 stones.
    const RankReward& byRank =
        *std::ranges::find_if(rankRewards, [rank](const RankReward& row) { return rank <= row.lastRank; });
    return {rank,
            mine.points,
            mine.points * hun::goldPerPoint,
            {{ItemId::diamonds, byRank.diamonds}, {ItemId::strengtheningStone, byRank.stones}},
            mine.leaders};
}

Json itemsOf(const HunReward& reward) {
    return listOf(reward.items,
                  [](const std::pair<int, Whole>& item) { return rewardEntry(item.first, item.second); });
}

// Shows the reward and leaves it waiting. Prestige is listed here for each leader, whereas
// getHunAward answers with the sum.
Json getHunAwardInfo(Call& call) {
    const HunReward reward = hunRewardOf(call, hunRaidOf(call));
    return done(
        reward.rank, reward.points, reward.gold, itemsOf(reward), listOf(reward.leaders, [](int type) {
            return Record{{"type", type}, {"itemid", ItemId::prestige}, {"count", hun::prestigeFor(type)}};
        }));
}

Json getHunAward(Call& call) {
    HunRaid& raid = hunRaidOf(call);
    const HunReward reward = hunRewardOf(call, raid);
    // The reward has to be computed before this, because hunRewardOf refuses a player who is no
    // longer in the list. That same refusal stops a second claim.
    std::erase(raid.rewardsWaiting, call.player.uid);
    grant(call, ItemId::gold, reward.gold);
    for (const auto& [itemid, count] : reward.items)
        grant(call, itemid, count);
    Whole prestige = 0;
    for (const int type : reward.leaders)
        prestige += hun::prestigeFor(type);
    grant(call, ItemId::prestige, prestige);
    // The title goes to players who have the chanyu among the leaders of their score.
    if (std::ranges::find(reward.leaders, hun::chanyu) != reward.leaders.end())
        earnTitle(call, frontierHero);
    return done(reward.rank, reward.points, reward.gold, itemsOf(reward), prestige);
}

} // namespace

void addHunRaidActions(DeferredActions& actions) {
    actions.add(hunRaidAction, [](Visit& visit, Whole, const Json&) {
        // The result is dropped: the raid is fetched for the effect of doing so, before
        // scheduleHunRaid runs.
        hunRaidOf(visit);
        scheduleHunRaid(visit);
    });
}

void addHunRaidCommands(Commands& commands) {
    commands.add("getHuninfo", getHuninfo);
    commands.add("joinHun", joinHun);
    commands.add("myhun", myhun);
    commands.add("getHunBossList", getHunBossList);
    commands.add("getHunList", getHunList);
    commands.add("HunReplay", keptReplay<HunReplay>);
    commands.add("getHunAwardInfo", getHunAwardInfo);
    commands.add("getHunAward", getHunAward);
}

} // namespace kestrel::server
