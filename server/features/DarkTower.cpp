// The dark tower: each exploration costs a stamina point and brings three enemies, a key merchant or a chest;
// beaten enemies are searched for their slot's treasure and the keys they carry. The raids on the tower are
// in game/DarkTower, and the revenge on the raiders in DarkTowerRevenge.cpp.
#include "server/game/DarkTower.h"
#include "server/fight/BattleRecord.h"
#include "server/game/Fighters.h"
#include "server/game/Friendships.h"
#include "server/game/Hero.h"
#include "server/game/Wallet.h"

#include <algorithm>

// The feature's own names, apart from those of the files it is compiled with.
namespace kestrel::server::tower {
namespace {

using darktower::Encounter;
using darktower::Foe;

constexpr Whole firstStamina = 20;
// Half the price of a first chest, which takes 10 keys.
constexpr Whole firstKeys = 5;
// The enemies' power, as a share of the player's, from the left slot to the right.
constexpr std::array slotStrength{1.1, 0.85, 0.6};
constexpr Whole keysOnABoss = 2;
constexpr Whole keysOnAMonsterWave = 1;
// A beaten player loses this share of the keys he carries.
constexpr Whole keysTakenFromPlayer = 2;
constexpr Whole chestGoldPerLevel = 20'000;

// A player without a tower gets the bare status 2 and not a refusal. For the others, raids that
// have fallen due are settled first, so that the state sent already shows their effect.
Json getDarkTowerInfo(Call& call) {
    call.requireLevel(towerLevel);
    TowerFloor& floor = call.own<TowerFloor>();
    if (!floor.created)
        return list(2);
    sufferRaids(call, floor);
    return done(towerState(call, floor));
}

// The first raider is there before the player: the revenge list is never empty for long.
Json createMyTower(Call& call) {
    call.requireLevel(towerLevel);
    TowerFloor& floor = call.own<TowerFloor>();
    if (floor.created)
        call.refuse("你已经创建了黑暗之塔");
    // Replaces the whole floor, so fields not named here return to their defaults. With nextRaidAt
    // set to now, a raid is already due when sufferRaids runs below.
    floor = {.created = true, .power = firstStamina, .keys = firstKeys, .nextRaidAt = call.now};
    meetEnemies(call, floor);
    sufferRaids(call, floor);
    return done(towerState(call, floor));
}

// Does not look at the present encounter: the player may leave enemies unbeaten, a body unsearched
// or a chest shut.
Json refreshTower(Call& call) {
    TowerFloor& floor = towerOf(call);
    if (floor.power <= 0)
        call.refuse("体力不足");
    --floor.power;
    explore(call, floor);
    return done(towerState(call, floor));
}

Json getInfoById(Call& call, Whole uid) {
    // Bosses and monster waves share the id space with players but have no player data to open, so
    // they are turned away first.
    if (darktower::foeOf(uid) != Foe::player)
        call.refuse("没有这个玩家");
    const Player& other = namedPlayer(call, uid);
    const Portrait portrait = portraitOf(call.tables, other);
    const Record info{{"ulv", portrait.ulv},
                      {"uname", portrait.uname},
                      {"zhanli", portrait.zhanli},
                      {"sex", portrait.sex},
                      {"ujob", portrait.ujob}};
    return done(info, call.store.open<TowerFloor>(uid).keys);
}

// Slots count from one. With a hero power of 10,000 the left slot gets about 11,000, the middle
// 8,500 and the right 6,000. The share shapes bosses and monster waves only.
Team enemyTeam(Call& call, Whole id, Whole slot) {
    const double share = slotStrength.at(static_cast<std::size_t>(slot - 1));
    const Whole power = toWhole(static_cast<double>(heroPower(call.tables, call.player)) * share);
    switch (darktower::foeOf(id)) {
    case Foe::player:
        // A player fights with his own party at its own strength, whichever slot he stands in.
        return defendingParty(call, call.store.open<Player>(id));
    case Foe::boss: {
        // Name, picture, level and skill come from the boss's row, but the power is the slot's
        // share, so a boss keeps pace with the player.
        const DarkTowerRow& row = call.tables.cfg_dark_tower.at(static_cast<int>(id));
        return {bossFighter(call.tables, {row.name, row.pic, row.lv, power, row.skill})};
    }
    case Foe::monsters:
        break;
    }
    // The map id is held between 1 and the last PvE map, so a player who stands on a map outside
    // that range still meets a wave from a map within it.
    const MapRow& map = call.tables.cfg_map.at(std::clamp(call.player.umid, 1, call.tables.getMaxPveMapId()));
    Team wave;
    for (const auto& [name, picture] :
         {std::pair(map.mon1, map.pic1), {map.mon2, map.pic2}, {map.mon3, map.pic3}}) {
        // The three monsters split the slot's power by whole division: 8,500 gives 2,833 each.
        // They are built as bosses are, so the boss mark has to be cleared afterwards.
        Fighter monster = bossFighter(call.tables, {name, picture, call.player.ulv, power / 3, {}});
        monster.isBoss = false;
        wave.push_back(std::move(monster));
    }
    return wave;
}

Whole keysCarried(Call& call, Whole id) {
    switch (darktower::foeOf(id)) {
    case Foe::player:
        // Whole division, so 7 keys give 3 and a single key gives none.
        return call.store.open<TowerFloor>(id).keys / keysTakenFromPlayer;
    case Foe::boss:
        return keysOnABoss;
    case Foe::monsters:
        break;
    }
    return keysOnAMonsterWave;
}

// A lost fight costs a stamina point, as exploring does.
Json doTower(Call& call, Whole slot) {
    TowerFloor& floor = towerOf(call);
    // The count of ids is tested along with the slot, because the slot indexes that list below.
    if (floor.type != static_cast<int>(Encounter::enemies) || floor.iswin || !darktower::isSlot(slot) ||
        std::ssize(floor.ids) != darktower::slots)
        call.refuse("这里没有可以挑战的敌人");
    // Stamina is asked for although only a loss takes it; this keeps the deduction below from
    // going under zero.
    if (floor.power <= 0)
        call.refuse("体力不足");
    const Whole id = floor.ids.at(static_cast<std::size_t>(slot - 1));
    const FightOutcome fight =
        simulateFight(bossParty(call), enemyTeam(call, id, slot), call.tables, call.random);
    // A win turns the encounter into a victory, which bars a second fight here, and notes the
    // body, its slot and its keys for searchKeys. A draw enters neither branch: it costs nothing
    // and the enemies stay.
    if (fight.result == BattleResult::win) {
        floor.iswin = true;
        floor.type = static_cast<int>(Encounter::victory);
        floor.searchid = id;
        floor.place = slot;
        floor.keysOnBody = keysCarried(call, id);
    } else if (fight.result == BattleResult::lost) {
        --floor.power;
    }
    // The prize is left empty because the treasure is handed out by searchKeys.
    return done(singleStageRecord("doTower", fight, {}, call.player.nowmid));
}

Json searchKeys(Call& call) {
    TowerFloor& floor = towerOf(call);
    if (!floor.iswin || floor.searchid == 0)
        call.refuse("没有可以搜身的敌人");
    // The keys noted at the victory are an upper limit. A beaten player may have fewer by now:
    // with 3 noted and 2 left in his tower, 2 change hands, and his count cannot fall below zero.
    Whole keys = floor.keysOnBody;
    if (darktower::foeOf(floor.searchid) == Foe::player) {
        TowerFloor& beaten = call.store.open<TowerFloor>(floor.searchid);
        keys = std::min(keys, beaten.keys);
        beaten.keys -= keys;
    }
    Json::Array rewards;
    // The treasure depends on the slot the enemy stood in, not on who he was.
    for (const darktower::SlotReward& reward : darktower::slotRewards(floor.place)) {
        rewards.push_back(grantEntry(call, reward.itemid, reward.count));
    }
    floor.keys += keys;
    floor.keysOnBody = 0;
    // Clearing the id is what makes a second search of the same body fail the test above.
    floor.searchid = 0;
    return done(keys, rewards);
}

// Sells one key a call. The gold is charged before the key and the purchase are counted, and the
// answer tells the price and how many this merchant has sold.
Json buyKeys(Call& call) {
    TowerFloor& floor = towerOf(call);
    if (floor.type != static_cast<int>(Encounter::merchant) || floor.iswin)
        call.refuse("这里没有神秘商人");
    if (floor.buytimes >= darktower::keysAMerchantSells)
        call.refuse("当前神秘商人的钥匙都被您买了");
    const Whole price = darktower::keyPrice(call.player.ulv);
    charge(call, ItemId::gold, price);
    ++floor.buytimes;
    ++floor.keys;
    return done(price, floor.buytimes);
}

// Gold, and two of the treasures that the tower's enemies carry.
Json openBox(Call& call) {
    TowerFloor& floor = towerOf(call);
    if (floor.type != static_cast<int>(Encounter::chest) || floor.iswin)
        call.refuse("这里没有宝箱");
    // Opening leaves the encounter a chest, so this flag alone stops a second opening.
    if (floor.isopen)
        call.refuse("您已经打开过宝箱");
    if (floor.keys < darktower::keysPerChest)
        call.refuse("钥匙不足10把");
    floor.keys -= darktower::keysPerChest;
    floor.isopen = true;
    constexpr std::array<std::pair<int, Whole>, 4> treasures{{{ItemId::artifactFragment, 2},
                                                              {ItemId::mountStone, 3},
                                                              {ItemId::medalToken, 2},
                                                              {ItemId::skillBook, 1}}};
    Json::Array rewards;
    // Grants the item and adds its entry to the answer in one step, so the list sent matches what
    // was given.
    const auto give = [&](int itemid, Whole count) { rewards.push_back(grantEntry(call, itemid, count)); };
    // At level 30 this is 600,000 gold.
    give(ItemId::gold, chestGoldPerLevel * call.player.ulv);
    const int first = call.random.between(0, static_cast<int>(treasures.size()) - 1);
    // A step of 1 to 3 around the four treasures cannot land on the first again. If first is 3 and
    // the step 2, second is 5 % 4 = 1.
    const int second = (first + call.random.between(1, static_cast<int>(treasures.size()) - 1)) %
                       static_cast<int>(treasures.size());
    for (const int pick : {first, second})
        give(treasures.at(static_cast<std::size_t>(pick)).first,
             treasures.at(static_cast<std::size_t>(pick)).second);
    return done(rewards);
}

// The first purchases of a day cost gold, those that the VIP level adds diamonds.
Json buyPower(Call& call) {
    TowerFloor& floor = towerOf(call);
    // A reference into the day's record: raising it below is what counts the purchase towards
    // today's limit.
    int& bought = call.ownToday<TowerDay>().buypower;
    if (bought >= darktower::purchasesForGold + darktower::extraPurchases(call.player.vip))
        call.refuse("今天不能再购买体力了，提升VIP等级可购买更多");
    // Both prices go into the answer, and the one not charged stays 0.
    Whole gold = 0;
    Whole diamonds = 0;
    // The count is read before it is raised, so exactly purchasesForGold purchases a day are paid
    // in gold.
    if (bought < darktower::purchasesForGold) {
        gold = darktower::staminaGoldPrice(call.player.ulv);
        charge(call, ItemId::gold, gold);
    } else {
        diamonds = darktower::staminaDiamondPrice;
        charge(call, ItemId::diamonds, diamonds);
    }
    ++bought;
    ++floor.power;
    return done(bought, floor.power, gold, diamonds);
}

} // namespace
} // namespace kestrel::server::tower

namespace kestrel::server {

// The handlers live in the namespace tower, opened only inside this function.
void addDarkTowerCommands(Commands& commands) {
    using namespace tower;
    commands.add("getDarkTowerInfo", getDarkTowerInfo);
    commands.add("createMyTower", createMyTower);
    commands.add("refreshTower", refreshTower);
    commands.add("getInfoById", getInfoById);
    commands.add("doTower", doTower);
    commands.add("searchKeys", searchKeys);
    commands.add("buyKeys", buyKeys);
    commands.add("openBox", openBox);
    commands.add("buyPower", buyPower);
}

} // namespace kestrel::server
