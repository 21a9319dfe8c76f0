// The boss of each map: the challenge that opens the next map, sweeps, and bought attempts.
#include "model/battle/BossPrices.h"
#include "server/game/Fighters.h"
#include "server/game/Hero.h"
#include "server/game/Loot.h"
#include "server/game/Titles.h"
#include "server/game/Wallet.h"

#include <algorithm>

namespace kestrel::server {
namespace {

// Runs boss fights, sweeps of beaten maps and the buying of attempts. Progress lives in the
// player's umid, the one map whose boss may be challenged: pvb demands exactly that map and raises
// umid on a win, while pvbQuick accepts only maps below it. Both need an attempt left in
// player.pvb, which buyPvb refills. Loot passes through collect before it is put in the reply.
constexpr Whole firstWinDiamonds = 5;
constexpr int mapsPerMilestone = 5;
constexpr int skippingVipLevel = 7;
constexpr Whole priceOfSkipping = 5;

// A sweep may come upon one of these, which opens only to a player who has its key.
struct Chest {
    int id;
    // The item that opens the chest; one is used up each time.
    int key;
    double chance;
    int content;
    Whole count;
};

// The order matters, since lookForChest rolls down the list and stops at the first hit.
constexpr std::array chests{Chest{31, 21, 0.2, ItemId::smallGemBag, 2},
                            Chest{32, 22, 0.1, ItemId::largeGemBag, 1},
                            Chest{33, 23, 0.05, ItemId::artifactFragment, 3}};

void requireAttempt(const Call& call) {
    if (call.player.pvb <= 0)
        call.refuse("今天的BOSS挑战次数已经用完");
}

Loot firstWinLoot(Call& call, int mapId) {
    if (mapId == call.tables.getMaxPveMapId())
        earnTitle(call, Title::lastMapWon);
    Loot loot = bossLoot(call, mapId);
    loot.diamonds = firstWinDiamonds;
    // Every fifth map adds mount stones and a chest key, the keys taking turns. Map 20 is
    // milestone 4: it gives 4 mount stones, and (4 - 1) % 3 = 0 picks the key of the first chest.
    if (mapId % mapsPerMilestone == 0) {
        const int milestone = mapId / mapsPerMilestone;
        loot.items[ItemId::mountStone] = milestone;
        loot.items[chests.at((milestone - 1) % chests.size()).key] = 1;
    }
    return loot;
}

// Only a lost challenge costs its attempt.
Json pvb(Call& call, int mapId) {
    Player& player = call.player;
    const BossRow* row = call.tables.cfg_boss.find(mapId);
    if (!row || mapId != player.umid)
        call.refuse("只能挑战最新地图的BOSS");
    requireAttempt(call);

    const Boss boss{row->name, row->pic, row->lv, row->zhanli, row->skill};
    const FightOutcome fight = fightBoss(call, bossFighter(call.tables, boss));
    if (fight.result != BattleResult::win) {
        --player.pvb;
        return done(singleStageRecord("pvb", fight, {}, player.nowmid));
    }
    // umid may pass the last map, while nowmid stops at it. If the last map is 100, winning there
    // leaves umid at 101 and nowmid at 100.
    player.nowmid = std::min(++player.umid, call.tables.getMaxPveMapId());
    return done(singleStageRecord("pvb", fight, collect(call, firstWinLoot(call, mapId)).prize, player.umid));
}

void lookForChest(Call& call, Json& record) {
    // Each chest is rolled only if those before it missed, so the real chances are 0.2, then 0.8 *
    // 0.1 = 0.08, then 0.8 * 0.9 * 0.05 = 0.036. About 68 sweeps in 100 find none.
    const auto* chest =
        std::ranges::find_if(chests, [&call](const Chest& kind) { return call.random.chance(kind.chance); });
    const bool found = chest != chests.end();
    const bool opens = found && owned(call.player, chest->key) > 0;
    if (opens) {
        charge(call, chest->key, 1);
        grant(call, chest->content, chest->count);
    }
    // A chest found without its key is still reported by id, with 0 for content and count.
    record.set("box", found ? chest->id : 0);
    record.set("boxitem", opens ? chest->content : 0);
    record.set("boxcount", opens ? chest->count : 0);
}

Json pvbQuick(Call& call, int mapId) {
    if (!call.tables.cfg_boss.contains(mapId) || mapId >= call.player.umid)
        call.refuse("只能扫荡已经战胜的BOSS");
    requireAttempt(call);
    --call.player.pvb;

    // No fight is run for a sweep; a win with an empty log fills the place of one in the record.
    const FightOutcome unseen{.result = BattleResult::win, .log = list(BattleResult::win, list(), list())};
    Json record =
        singleStageRecord("pvb", unseen, collect(call, bossLoot(call, mapId)).prize, call.player.nowmid);
    lookForChest(call, record);
    return done(record);
}

Json buyPvb(Call& call) {
    int& bought = call.player.today.pvbbuy;
    if (bought >= call.vip().buypvb)
        call.refuse("今天不能再购买了，提升VIP等级可购买更多");
    // The price depends on the purchases made before this one: the first of the day is priced with
    // 0.
    charge(call, ItemId::diamonds, bossAttemptPrice(bought++));
    ++call.player.pvb;
    return done(playerRecord(call));
}

// Skips to the result of any fight on the overlay.
Json pay5(Call& call) {
    if (call.player.vip < skippingVipLevel)
        call.refuse("需要VIP等级达到{1}级", skippingVipLevel);
    charge(call, ItemId::diamonds, priceOfSkipping);
    return done();
}

} // namespace

void addMapBossCommands(Commands& commands) {
    commands.add("pvb", pvb);
    commands.add("pvbQuick", pvbQuick);
    commands.add("buyPvb", buyPvb);
    commands.add("pay5", pay5);
}

} // namespace kestrel::server
