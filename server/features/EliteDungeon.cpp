// Three ladders of floor bosses. A floor's id is its difficulty * 1000 + its number.
#include "model/battle/BossPrices.h"
#include "server/game/DailyAllowances.h"
#include "server/game/Fighters.h"
#include "server/game/Loot.h"
#include "server/game/Population.h"
#include "server/game/Titles.h"
#include "server/game/Wallet.h"

#include <cstdlib>
#include <utility>

namespace kestrel::server {
namespace {

constexpr int difficulties = 3;
constexpr int floorsEach = 12;
// A floor's id modulo this is its number within its ladder, from 1 to floorsEach.
constexpr int idsPerDifficulty = 1000;
constexpr Whole waitAfterLoss = 5 * 60;
constexpr Whole priceOfWait = 20;
// How long the player has, after being told the price, to click again and so agree to pay it.
constexpr Whole secondsToAgree = 10;
constexpr int firstClearFactor = 3;

// The player's lasting progress. As the ladders are climbed one after the other, a single count is
// enough: 14 floors beaten are the whole first ladder and two floors of the second.
struct Climb {
    static constexpr auto kind = "dungeonClimb";
    int floorsBeaten = 0; // counted through all difficulties
    // 0 after a win, which means that there is nothing to wait for.
    Whole lostAt = 0;
    Whole toldPriceAt = 0;
};

void describe(Archive& field, Climb& climb) {
    field("floorsBeaten", climb.floorsBeaten);
    field("lostAt", climb.lostAt);
    field("toldPriceAt", climb.toldPriceAt);
}

// What the player did today. A sweep is allowed while sweeps is not above resets, so both counts
// only mean something together.
struct DungeonDay {
    static constexpr auto kind = "dungeonDay";
    // Ids of the floors beaten today, by a fight or by a sweep. pvt refuses these until a reset
    // clears them.
    std::set<int> done;
    int sweeps = 0;
    int resets = 0;
};

void describe(Archive& field, DungeonDay& day) {
    field("done", day.done);
    field("sweeps", day.sweeps);
    field("resets", day.resets);
}

// The player who first beat each floor, by floor id. It is opened without a player's id, unlike
// the climb.
struct FirstClears {
    static constexpr auto kind = "dungeonFirstClears";
    std::map<int, std::string> nameByFloor;
};

void describe(Archive& field, FirstClears& clears) {
    field("nameByFloor", clears.nameByFloor);
}

// How many floors come before this one through all ladders. Floor 2003, of tlv 2, has (2 - 1) * 12
// + 3 - 1 = 14 below it, so it is the next to beat when floorsBeaten is 14.
int floorsBelow(const TowerRow& floor) {
    return (floor.tlv - 1) * floorsEach + floor.tid % idsPerDifficulty - 1;
}

// The highest floor that may be challenged; floor 0 while the difficulty is closed.
int frontier(const Climb& climb, int difficulty) {
    // With 14 floors beaten, next is 15 for the first ladder, 3 for the second and -9 for the
    // third, which gives the floors 1012, 2003 and 3000.
    const int next = climb.floorsBeaten - (difficulty - 1) * floorsEach + 1;
    return difficulty * idsPerDifficulty + std::clamp(next, 0, floorsEach);
}

// After a loss at 1000, a call at 1100 has 1000 + 300 - 1100 = 200 seconds to wait. A loss that
// lies in the future, as after the clock was set back, causes no wait, or the player could be shut
// out for long.
Whole secondsToWait(const Call& call, const Climb& climb) {
    return climb.lostAt > call.now ? 0 : std::max<Whole>(0, climb.lostAt + waitAfterLoss - call.now);
}

Loot floorLoot(Call& call, const TowerRow& floor, int factor) {
    Loot loot = bossLoot(call, floor.lv);
    // A floor gives exactly one piece, whatever the factor.
    loot.pieces.resize(1);
    loot.exp *= factor;
    loot.gold *= factor;
    // An item column of 0 holds no item. The count grows with the difficulty: a first clear on the
    // second ladder gives 3 * 2 = 6 of each item, a later one 2. Adding up keeps both shares if
    // two columns name the same item.
    for (const int item : {floor.item1, floor.item2, floor.item3})
        if (item != 0)
            loot.items[item] += Whole{factor} * floor.tlv;
    return loot;
}

Json getSysPvtOpen(Call& call) {
    return done(difficulties, call.text("请先通关上一个难度"));
}

// The rivals were first on the floors that they are strong enough for, unless a player has been there.
Json getPvtRank(Call& call) {
    // A copy, so that the rivals' names fill the gaps in this reply only and never enter the
    // stored record, where they would keep a player from being first.
    auto names = call.store.open<FirstClears>().nameByFloor;
    for (const Portrait& rival : rivals(call))
        for (const TowerRow& floor : call.tables.cfg_tower)
            if (floor.zhanli <= rival.zhanli / 2)
                names.try_emplace(floor.tid, rival.uname);
    return done(listOf(names, [](const auto& entry) {
        return Record{{"tid", entry.first}, {"uname", entry.second}};
    }));
}

// The wait is sent as -1 when there is none, and each maxtid is the ladder's frontier.
Json getMyPvtInfo(Call& call) {
    const auto& climb = call.own<Climb>();
    const auto& today = call.ownToday<DungeonDay>();
    const Whole wait = secondsToWait(call, climb);
    return done(Record{{"saodang", today.sweeps},
                       {"pvtquick", today.resets},
                       {"pvtleft", wait > 0 ? wait : -1},
                       {"maxtid1", frontier(climb, 1)},
                       {"maxtid2", frontier(climb, 2)},
                       {"maxtid3", frontier(climb, 3)},
                       {"tids", commaList(today.done)}});
}

// Records a win and makes its loot. Both pvt and the sweep come through here, and the sweep passes
// only floors that were beaten before, so it gets the single loot and never moves the climb.
Loot beatFloor(Call& call, const TowerRow& floor) {
    auto& climb = call.own<Climb>();
    call.ownToday<DungeonDay>().done.insert(floor.tid);
    if (floorsBelow(floor) < climb.floorsBeaten)
        return floorLoot(call, floor, 1);

    // Only the next floor of the climb gets here, since pvt admits none above it. A name already
    // stored for the floor stays.
    call.store.open<FirstClears>().nameByFloor.try_emplace(floor.tid, call.player.uname);
    // The count is raised before the test, so the title is earned at 12, 24 and 36 floors, at the
    // end of each ladder.
    if (++climb.floorsBeaten % floorsEach == 0)
        earnTitle(call, Title::dungeonCleared);
    return floorLoot(call, floor, firstClearFactor);
}

Json pvt(Call& call, int floorId) {
    call.requireLevel(ConfigData::cfg_playlv.sky);
    auto& climb = call.own<Climb>();
    const TowerRow* floor = call.tables.cfg_tower.find(floorId);
    // Floors already beaten and the very next one pass; this also bars a ladder until the one
    // before it is finished.
    if (!floor || floorsBelow(*floor) > climb.floorsBeaten)
        call.refuse("请先战胜上一层的首领");
    if (call.ownToday<DungeonDay>().done.contains(floorId))
        call.refuse("今天已经战胜过这位首领");
    // The client asks no question here, so the first try only names the price. A refusal would forget that.
    if (secondsToWait(call, climb) > 0) {
        // The exchange notes this try and yields the time of the last one. A second click 8
        // seconds later goes on to pay, while one after 11 seconds is told the price again and
        // starts a new ten seconds.
        if (std::abs(call.now - std::exchange(climb.toldPriceAt, call.now)) > secondsToAgree)
            return list(0, call.text("再次点击挑战，将花费{1}钻石结束等待", priceOfWait));
        charge(call, ItemId::diamonds, priceOfWait);
        // Agreement holds for one payment, so the next wait names its price afresh.
        climb.toldPriceAt = 0;
    }

    const Boss boss{floor->name, floor->pic, floor->lv, floor->zhanli, floor->skill};
    const FightOutcome fight = fightBoss(call, bossFighter(call.tables, boss));
    const bool won = fight.result == BattleResult::win;
    // A loss starts a new wait, even when the last one was paid off, and a win ends it.
    climb.lostAt = won ? 0 : call.now;
    const FightPrize prize = won ? collect(call, beatFloor(call, *floor)).prize : FightPrize{};
    return done(singleStageRecord("pvt", fight, prize, call.player.nowmid));
}

Json pvtQuickAll(Call& call) {
    const int floorsBeaten = call.own<Climb>().floorsBeaten;
    auto& today = call.ownToday<DungeonDay>();
    if (floorsBeaten == 0)
        call.refuse("只能扫荡已经战胜的BOSS");
    // The old count is compared. Without a reset the first sweep tests 0 > 0 and passes, the
    // second tests 1 > 0 and is refused.
    if (today.sweeps++ > today.resets)
        call.refuse("今日次数已经用完");

    Json::Array log;
    for (const TowerRow& floor : call.tables.cfg_tower) {
        // Skips the floors not beaten yet, so a sweep never gives a first clear.
        if (floorsBelow(floor) >= floorsBeaten)
            continue;
        const FightPrize prize = collect(call, beatFloor(call, floor), ShownAs::report).prize;
        log.emplace_back(Record{{"tid", floor.tid},
                                {"exp", prize.exp},
                                {"coin", prize.coin},
                                {"s1", prize.stones},
                                {"ug", prize.diamonds},
                                {"equip", prize.equip},
                                {"item", prize.items}});
    }
    return done(Record{{"log", log}});
}

Json refreshpvt(Call& call) {
    auto& today = call.ownToday<DungeonDay>();
    // A reset is sold only when no sweep is left, so at most one sweep is ever in hand.
    if (today.sweeps <= today.resets)
        call.refuse("请先扫荡，再重置");
    if (today.resets >= call.vip().pvt)
        call.refuse("今天不能再购买了，提升VIP等级可购买更多");
    // The price depends on the resets already bought today: the first is asked for with 0, the
    // second with 1.
    charge(call, ItemId::diamonds, dungeonResetPrice(today.resets++));
    // The floors can be fought singly again too, not only swept.
    today.done.clear();
    return done();
}

} // namespace

// A sweep a day, and one more for each reset bought.
int eliteSweepsLeft(Call& call) {
    // With 1 sweep made and 1 reset bought, 1 + 1 - 1 = 1 is left, which is the same rule that
    // pvtQuickAll tests.
    const auto& today = call.ownToday<DungeonDay>();
    return std::max(0, today.resets + 1 - today.sweeps);
}

void addEliteDungeonCommands(Commands& commands) {
    commands.add("getSysPvtOpen", getSysPvtOpen);
    commands.add("getPvtRank", getPvtRank);
    commands.add("getMyPvtInfo", getMyPvtInfo);
    commands.add("pvt", pvt);
    commands.add("pvtQuickAll", pvtQuickAll);
    commands.add("refreshpvt", refreshpvt);
}

} // namespace kestrel::server
