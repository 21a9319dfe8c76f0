// Intercepting other players' caravans: the day's tries, more of them bought at VIP 5, the fights, and the
// record of the interceptions of one's own caravans with their replays.
#include "model/ClubRules.h"
#include "server/fight/BattleRecord.h"
#include "server/game/Caravans.h"
#include "server/game/DailyAllowances.h"
#include "server/game/Fighters.h"
#include "server/game/Hero.h"
#include "server/game/Wallet.h"

#include <fmt/chrono.h>

namespace kestrel::server {
namespace {

// Runs raids on two sets of stored state: the raider's own RaidDay, and the owner's caravan with
// its raid history. getRobcarList has to come first, since it draws a batch of targets with their
// sums fixed, and robcar accepts a uid only from the batch last drawn. robcar spends a try,
// fights, pays the raider and then reports to the owner, whose history the last three commands
// read, replay and trim. Real targets come from RunningCaravans, which clubCar fills when an
// escort starts.
constexpr int freeInterceptions = 5;
constexpr std::size_t targetsShown = 6;
// From its start to the end of its last trip.
constexpr Whole caravanRoadSeconds = Caravan::trips * Caravan::tripSeconds;

// What a won raid pays, fixed when the batch is drawn, so robcar grants the sums the player was
// shown. `coin` is paid as gold and `count` as prestige.
struct Target {
    Whole coin = 0;
    Whole count = 0;
    Whole clubexp = 0;
    bool intercepted = false;
};

void describe(Archive& field, Target& target) {
    field("coin", target.coin);
    field("count", target.count);
    field("clubexp", target.clubexp);
    field("intercepted", target.intercepted);
}

struct RaidDay {
    static constexpr auto kind = "raidDay";
    int used = 0;
    int bought = 0;
    std::map<Whole, Target> targets; // the batch last shown, by uid
};

void describe(Archive& field, RaidDay& day) {
    field("used", day.used);
    field("bought", day.bought);
    field("targets", day.targets);
}

// With 2 tries bought and 6 used, 5 + 2 - 6 leaves 1.
int interceptionsLeft(const RaidDay& day) {
    return freeInterceptions + day.bought - day.used;
}

// Drawn at random from the list, which loses it.
template <class Entry>
Entry drawFrom(Call& call, std::vector<Entry>& entries) {
    // The list must not be empty, or the upper bound would be -1 with no entry to point at; both
    // loops in targetUids test for that first.
    const auto drawn = entries.begin() + call.random.between(0, static_cast<int>(entries.size()) - 1);
    // Moved out before the erase, which invalidates the iterator.
    Entry entry = std::move(*drawn);
    entries.erase(drawn);
    return entry;
}

// A few players of other clubs whose caravans are on the road, drawn from them all, then computer players to
// fill the batch.
std::vector<Whole> targetUids(Call& call, const Club& own) {
    // A reference into the store, so the pruning below lasts beyond this call. A caravan whose
    // last trip ends at this very second is dropped too.
    auto& running = call.store.open<RunningCaravans>().startedAt;
    std::erase_if(running, [&](const auto& entry) { return entry.second <= call.now - caravanRoadSeconds; });
    std::vector<Whole> others;
    for (const auto& [uid, startedAt] : running)
        if (uid != call.player.uid && !own.posts.contains(uid))
            others.push_back(uid);
    std::vector<Whole> uids;
    // Each draw takes its uid out of `others`, so no owner comes up twice and the loop ends even
    // when the drawn caravans turn out not to be running.
    while (uids.size() < targetsShown && !others.empty())
        if (const Whole uid = drawFrom(call, others); isRunning(call, caravanOf(call, uid)))
            uids.push_back(uid);
    std::vector<Portrait> rivalsOutside = rivals(call);
    std::erase_if(rivalsOutside, [&](const Portrait& rival) { return own.posts.contains(rival.uid); });
    // Computer players fill the places left without any test for a running caravan. The batch
    // stays below six only when this list runs out as well.
    while (uids.size() < targetsShown && !rivalsOutside.empty())
        uids.push_back(drawFrom(call, rivalsOutside).uid);
    return uids;
}

Record targetEntry(Call& call, Whole uid, const Target& target) {
    const Portrait who = portraitOf(call.tables, call.store.open<Player>(uid));
    return {{"uid", uid},
            {"uname", who.uname},
            {"ulv", who.ulv},
            {"job", who.ujob},
            {"sex", who.sex},
            {"cname", clubNameOf(call, uid)},
            {"zhanli", who.zhanli},
            {"coin", target.coin},
            {"count", target.count},
            {"clubexp", target.clubexp}};
}

Json getRobcarList(Call& call) {
    const Club& own = ownClub(call);
    RaidDay& day = call.ownToday<RaidDay>();
    // The old batch goes with its `intercepted` marks, and a uid seen only there is refused by
    // robcar from now on. Drawing a new batch uses no try.
    day.targets.clear();
    Json::Array list;
    for (const Whole uid : targetUids(call, own)) {
        // Null for an owner without a club; his reward is then reckoned with a default Club.
        const Club* theirs = clubOf(clubsOf(call), uid);
        const TripReward reward = interceptionReward(call, theirs ? *theirs : Club{}, uid);
        // Gold, prestige and club experience fill the first three fields in that order, and
        // `intercepted` keeps its false. The reference is to the element stored in the map, not to
        // a copy.
        const Target& target = day.targets[uid] = {reward.gold, reward.prestige, reward.clubexp};
        list.push_back(targetEntry(call, uid, target));
    }
    return done(list, interceptionsLeft(day), day.bought);
}

// [1, diamonds spent, interceptions left]
Json buyRobTimes(Call& call) {
    RaidDay& day = call.ownToday<RaidDay>();
    if (call.player.vip < Caravan::buyingVip)
        call.refuse("VIP5以上可以额外购买拦截商队次数");
    if (day.bought >= Caravan::mostBought)
        call.refuse("购买商队拦截次数到达上限");
    // The charge stands before the count, so a charge that refuses leaves no try behind it.
    charge(call, ItemId::diamonds, Caravan::interceptionPrice);
    ++day.bought;
    return done(Caravan::interceptionPrice, interceptionsLeft(day));
}

// A real owner fields his defending party, a computer player a single hero scaled to the raider.
// With a raider's power of 10,000 and a draw of 1.1 the limit is 11,000: a rival of 50,000 fights
// at 11,000, one of 9,000 at his own 9,000.
Team defenderOf(Call& call, Whole uid) {
    const Player& owner = call.store.open<Player>(uid);
    if (!isComputerPlayer(uid))
        return defendingParty(call, owner);
    const Portrait who = portraitOf(call.tables, owner);
    const Whole own = heroPower(call.tables, call.player);
    const Whole strength =
        std::min(who.zhanli, toWhole(static_cast<double>(own) * call.random.real(0.8, 1.2)));
    return {rivalHero(call.tables, who, strength)};
}

// A real owner hears of it, and loses the share of his running trip.
void tellOwner(Call& call, Whole owner, const Target& target, bool taken, const Json& record) {
    if (isComputerPlayer(owner))
        return;
    // Trips count from 1, so with 2 done the running one is 3, the number getCarReward looks up in
    // `robbed` when that trip is collected. A second raid on the same trip changes nothing there.
    CaravanDay& caravan = caravanOf(call, owner);
    if (taken)
        caravan.robbed.insert(tripsDone(call, caravan) + 1);
    // The result is told from the owner's side: 0 when the raider won, 1 when he was beaten off. A
    // failed raid is recorded with zero sums.
    recordRaid(call, owner,
               {.interceptor = portraitOf(call.tables, call.player),
                .result = taken ? 0 : 1,
                .at = call.now,
                .coin = taken ? target.coin : 0,
                .count = taken ? target.count : 0,
                .clubexp = taken ? target.clubexp : 0},
               record);
}

// All refusals come before the first change, so a refused raid costs nothing. `target` refers into
// the stored batch, which must not be cleared or redrawn before the last use of it.
Json robcar(Call& call, Whole uid) {
    Club& own = ownClub(call);
    RaidDay& day = call.ownToday<RaidDay>();
    const auto found = day.targets.find(uid);
    if (found == day.targets.end())
        call.refuse("该商队已经到达目的地");
    Target& target = found->second;
    if (target.intercepted)
        call.refuse("已经拦截过该商队");
    if (interceptionsLeft(day) <= 0)
        call.refuse("拦截商队次数不足！");
    // Try and target are both used up before the fight, so a defeat costs them as well, and a
    // target can be fought once in a batch.
    ++day.used;
    target.intercepted = true;
    const FightOutcome fight =
        simulateFight(defendingParty(call, call.player), defenderOf(call, uid), call.tables, call.random);
    const bool won = fight.result == BattleResult::win;
    FightPrize prize;
    // The grants do the paying; `prize` only goes into the raider's record. Club experience goes
    // to the raider's club and is not part of the prize. After a defeat `prize` stays empty.
    if (won) {
        grant(call, ItemId::gold, target.coin);
        grant(call, ItemId::prestige, target.count);
        addClubExp(own, target.clubexp);
        prize = {.coin = target.coin, .items = {rewardEntry(ItemId::prestige, target.count)}};
    }
    // The same fight is recorded twice: with the prize as the raider's answer, and under
    // "robcarReplay" with no prize for the owner to replay.
    const Json record = singleStageRecord("robcar", fight, prize, call.player.nowmid);
    tellOwner(call, uid, target, won, singleStageRecord("robcarReplay", fight, {}, call.player.nowmid));
    return done(record);
}

// Read as UTC whatever the machine's time zone, and without a year: 90,060 gives "01-02 01:01".
std::string timeText(Whole at) {
    return fmt::format("{:%m-%d %H:%M}", fmt::gmtime(static_cast<std::time_t>(at)));
}

Json getRobcarHistoryList(Call& call) {
    caravanOf(call, call.player.uid);
    const CaravanRaids& raids = call.own<CaravanRaids>();
    // `logid` is the key the client hands back to robcarReplay and delRobcarReplay.
    return done(listOf(raids.entries, [](const CaravanRaid& raid) {
        const Portrait& who = raid.interceptor;
        return Record{{"uinfo", Record{{"uname", who.uname}, {"ujob", who.ujob}, {"sex", who.sex}}},
                      {"result", raid.result},
                      {"time", timeText(raid.at)},
                      {"coin", raid.coin},
                      {"count", raid.count},
                      {"clubexp", raid.clubexp},
                      {"logid", raid.logid}};
    }));
}

Json robcarReplay(Call& call, Whole logid) {
    const auto& fights = call.own<CaravanRaids>().fights;
    const auto found = fights.find(logid);
    if (found == fights.end())
        call.refuse("没有这场战斗的记录");
    return done(found->second);
}

Json delRobcarReplay(Call& call, Whole logid) {
    CaravanRaids& raids = call.own<CaravanRaids>();
    // erase_if returns how many rows went, so 0 means an unknown logid. The fight is stored apart
    // under the same logid and has to go too, or it would stay without a row that leads to it.
    if (std::erase_if(raids.entries, [logid](const CaravanRaid& raid) { return raid.logid == logid; }) == 0)
        call.refuse("没有这条记录");
    raids.fights.erase(logid);
    return done();
}

} // namespace

// The count for callers outside this file, never below zero. The inner call picks the overload
// that takes a RaidDay.
int interceptionsLeft(Call& call) {
    return std::max(0, interceptionsLeft(call.ownToday<RaidDay>()));
}

void addCaravanRaidCommands(Commands& commands) {
    commands.add("getRobcarList", getRobcarList);
    commands.add("buyRobTimes", buyRobTimes);
    commands.add("robcar", robcar);
    commands.add("getRobcarHistoryList", getRobcarHistoryList);
    commands.add("robcarReplay", robcarReplay);
    commands.add("delRobcarReplay", delRobcarReplay);
}

} // namespace kestrel::server
