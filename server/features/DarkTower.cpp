// The dark tower: each exploration costs a stamina point and brings three enemies, a key merchant or a chest;
// beaten enemies are searched for their slot's treasure and the keys they carry. Computer-run players raid
// the tower now and then for keys, and the player may take them back in revenge.
#include "model/DarkTowerRules.h"
#include "server/fight/BattleRecord.h"
#include "server/game/ArenaLadder.h"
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

constexpr int towerLevel = ConfigData::cfg_playlv.darktower;
constexpr Whole firstStamina = 20;
constexpr Whole firstKeys = 5;
// Of a hundred explorations.
constexpr int enemiesOdds = 60;
constexpr int merchantOdds = 20;
constexpr int revealedOdds = 70;
constexpr int playerOdds = 30;
constexpr int bossOdds = 40;
// The enemies' power, as a share of the player's, from the left slot to the right.
constexpr std::array slotStrength{1.1, 0.85, 0.6};
constexpr Whole keysOnABoss = 2;
constexpr Whole keysOnAMonsterWave = 1;
// A beaten player loses this share of the keys he carries.
constexpr Whole keysTakenFromPlayer = 2;
// Raids, at the visits of the tower: one every few hours, and no more than a few after a long absence.
constexpr Whole hour = 60 * 60;
constexpr int fewestHoursApart = 2, mostHoursApart = 6;
constexpr int mostRaidsAtOnce = 3;
constexpr int mostKeysARaid = 3;
constexpr int fewestKeysOfARaider = 5, mostKeysOfARaider = 8;
constexpr int levelsAroundRaider = 10;
// Hatred: each raid and each lost revenge adds this much attack to the next revenge, up to the cap.
constexpr Whole hatredStep = 10;
constexpr Whole mostHatred = 50;
constexpr Whole chestGoldPerLevel = 20'000;

struct TowerFloor {
    static constexpr auto kind = "darkTower";
    bool created = false;
    Whole power = 0;
    Whole keys = 0;
    int type = static_cast<int>(Encounter::enemies);
    std::vector<Whole> ids;
    std::vector<bool> shown;
    bool iswin = false;
    Whole searchid = 0;
    Whole place = 0;
    Whole keysOnBody = 0;
    bool isopen = false;
    int buytimes = 0;
    Whole nextRaidAt = 0;
};

void describe(Archive& field, TowerFloor& floor) {
    field("created", floor.created);
    field("power", floor.power);
    field("keys", floor.keys);
    field("type", floor.type);
    field("ids", floor.ids);
    field("shown", floor.shown);
    field("iswin", floor.iswin);
    field("searchid", floor.searchid);
    field("place", floor.place);
    field("keysOnBody", floor.keysOnBody);
    field("isopen", floor.isopen);
    field("buytimes", floor.buytimes);
    field("nextRaidAt", floor.nextRaidAt);
}

struct TowerDay {
    static constexpr auto kind = "darkTowerDay";
    int buypower = 0;
};

void describe(Archive& field, TowerDay& day) {
    field("buypower", day.buypower);
}

// One who took the player's keys.
struct Raider {
    Whole uid = 0;
    Whole keys = 0;  // that he carries
    Whole count = 0; // that he took from the player
    Whole buff = 0;
    Whole at = 0; // of the last raid
};

void describe(Archive& field, Raider& raider) {
    field("uid", raider.uid);
    field("keys", raider.keys);
    field("count", raider.count);
    field("buff", raider.buff);
    field("at", raider.at);
}

struct Raiders {
    static constexpr auto kind = "darkTowerRaiders";
    std::vector<Raider> raiders;
};

void describe(Archive& field, Raiders& list) {
    field("raiders", list.raiders);
}

TowerFloor& towerOf(Call& call) {
    call.requireLevel(towerLevel);
    TowerFloor& floor = call.own<TowerFloor>();
    if (!floor.created)
        call.refuse("你还没有创建黑暗之塔");
    return floor;
}

// Real players who stand on the arena's ladder; computer-run ones have ids that the tower reads as bosses.
std::vector<Whole> playersToMeet(Call& call) {
    std::vector<Whole> players;
    for (const LadderPlace& place : arenaLadder(call).places)
        if (!isComputerPlayer(place.uid) && place.uid != call.player.uid &&
            call.store.open<TowerFloor>(place.uid).created)
            players.push_back(place.uid);
    return players;
}

// The tower's bosses grow with the player's level; one the tables lack is never met.
Whole bossNear(Call& call) {
    std::vector<Whole> near;
    for (const DarkTowerRow& boss : call.tables.cfg_dark_tower)
        if (boss.lv <= call.player.ulv + levelsAroundRaider)
            near.push_back(boss.order);
    if (near.empty())
        near.push_back(call.tables.cfg_dark_tower.begin()->order);
    return call.random.pick(near);
}

Whole enemyFor(Call& call, const std::vector<Whole>& players) {
    const int roll = call.random.between(1, 100);
    if (roll <= playerOdds && !players.empty())
        return call.random.pick(players);
    if (roll <= playerOdds + bossOdds)
        return bossNear(call);
    return call.random.between(static_cast<int>(darktower::firstMonsterWave),
                               static_cast<int>(darktower::firstMonsterWave) + 998);
}

void meetEnemies(Call& call, TowerFloor& floor) {
    const std::vector<Whole> players = playersToMeet(call);
    floor.type = static_cast<int>(Encounter::enemies);
    floor.ids.clear();
    floor.shown.clear();
    for (int slot = 1; slot <= darktower::slots; ++slot) {
        floor.ids.push_back(enemyFor(call, players));
        floor.shown.push_back(call.random.between(1, 100) <= revealedOdds);
    }
}

void explore(Call& call, TowerFloor& floor) {
    floor.iswin = false;
    floor.searchid = 0;
    floor.place = 0;
    floor.keysOnBody = 0;
    floor.isopen = false;
    floor.buytimes = 0;
    const int roll = call.random.between(1, 100);
    if (roll <= enemiesOdds)
        return meetEnemies(call, floor);
    floor.type =
        static_cast<int>(roll <= enemiesOdds + merchantOdds ? Encounter::merchant : Encounter::chest);
}

Json stateOf(Call& call, const TowerFloor& floor) {
    Record state{{"power", floor.power},
                 {"buypower", call.ownToday<TowerDay>().buypower},
                 {"keys", floor.keys},
                 {"buytimes", floor.buytimes},
                 {"iswin", floor.iswin ? 1 : 0},
                 {"type", floor.type},
                 {"searchid", floor.searchid},
                 {"place", floor.place},
                 {"isopen", floor.isopen ? 1 : 0}};
    constexpr std::array idNames{"leftid", "middleid", "rightid"};
    for (std::size_t slot = 0; slot < floor.ids.size() && slot < idNames.size(); ++slot) {
        state.emplace_back(idNames.at(slot), floor.ids.at(slot));
        state.emplace_back(fmt::format("show{}", slot + 1), floor.shown.at(slot) ? 1 : 0);
    }
    return state;
}

// Raids

// A computer-run player near the player's level, else the weakest.
Raider& raiderEntry(Call& call, std::vector<Raider>& raiders, const std::vector<Portrait>& all) {
    std::vector<Portrait> near;
    for (const Portrait& rival : all)
        if (std::abs(rival.ulv - call.player.ulv) <= levelsAroundRaider)
            near.push_back(rival);
    const Portrait who = near.empty() ? all.back() : call.random.pick(near);
    const auto known = std::ranges::find(raiders, who.uid, &Raider::uid);
    if (known != raiders.end())
        return *known;
    return raiders.emplace_back(
        Raider{.uid = who.uid, .keys = call.random.between(fewestKeysOfARaider, mostKeysOfARaider)});
}

void raid(Call& call, TowerFloor& floor, Whole at) {
    const std::vector<Portrait> all = rivals(call);
    if (floor.keys <= 0 || all.empty())
        return;
    const Whole taken = std::min<Whole>(floor.keys, call.random.between(1, mostKeysARaid));
    Raider& raider = raiderEntry(call, call.own<Raiders>().raiders, all);
    floor.keys -= taken;
    raider.keys += taken;
    raider.count += taken;
    raider.buff = std::min(mostHatred, raider.buff + hatredStep);
    raider.at = at;
}

Whole nextRaid(Call& call, Whole after) {
    return after + call.random.between(fewestHoursApart, mostHoursApart) * hour;
}

void sufferRaids(Call& call, TowerFloor& floor) {
    floor.nextRaidAt = std::max(floor.nextRaidAt, call.now - mostRaidsAtOnce * fewestHoursApart * hour);
    for (int count = 0; floor.nextRaidAt <= call.now; ++count) {
        if (count == mostRaidsAtOnce) {
            floor.nextRaidAt = nextRaid(call, call.now);
            break;
        }
        raid(call, floor, floor.nextRaidAt);
        floor.nextRaidAt = nextRaid(call, floor.nextRaidAt);
    }
}

// Commands

Json getDarkTowerInfo(Call& call) {
    call.requireLevel(towerLevel);
    TowerFloor& floor = call.own<TowerFloor>();
    if (!floor.created)
        return list(2);
    sufferRaids(call, floor);
    return done(stateOf(call, floor));
}

// The first raider is there before the player: the revenge list is never empty for long.
Json createMyTower(Call& call) {
    call.requireLevel(towerLevel);
    TowerFloor& floor = call.own<TowerFloor>();
    if (floor.created)
        call.refuse("你已经创建了黑暗之塔");
    floor = {.created = true, .power = firstStamina, .keys = firstKeys, .nextRaidAt = call.now};
    meetEnemies(call, floor);
    sufferRaids(call, floor);
    return done(stateOf(call, floor));
}

Json refreshTower(Call& call) {
    TowerFloor& floor = towerOf(call);
    if (floor.power <= 0)
        call.refuse("体力不足");
    --floor.power;
    explore(call, floor);
    return done(stateOf(call, floor));
}

Json getInfoById(Call& call, Whole uid) {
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

Team enemyTeam(Call& call, Whole id, Whole slot) {
    const double share = slotStrength.at(static_cast<std::size_t>(slot - 1));
    const Whole power = toWhole(static_cast<double>(heroPower(call.tables, call.player)) * share);
    switch (darktower::foeOf(id)) {
    case Foe::player:
        return defendingParty(call, call.store.open<Player>(id));
    case Foe::boss: {
        const DarkTowerRow& row = call.tables.cfg_dark_tower.at(static_cast<int>(id));
        return {bossFighter(call.tables, {row.name, row.pic, row.lv, power, row.skill})};
    }
    case Foe::monsters:
        break;
    }
    const MapRow& map = call.tables.cfg_map.at(std::clamp(call.player.umid, 1, call.tables.getMaxPveMapId()));
    Team wave;
    for (const auto& [name, picture] :
         {std::pair(map.mon1, map.pic1), {map.mon2, map.pic2}, {map.mon3, map.pic3}}) {
        Fighter monster = bossFighter(call.tables, {name, picture, call.player.ulv, power / 3, {}});
        monster.isBoss = false;
        wave.push_back(std::move(monster));
    }
    return wave;
}

Whole keysCarried(Call& call, Whole id) {
    switch (darktower::foeOf(id)) {
    case Foe::player:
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
    if (floor.type != static_cast<int>(Encounter::enemies) || floor.iswin || !darktower::isSlot(slot) ||
        std::ssize(floor.ids) != darktower::slots)
        call.refuse("这里没有可以挑战的敌人");
    if (floor.power <= 0)
        call.refuse("体力不足");
    const Whole id = floor.ids.at(static_cast<std::size_t>(slot - 1));
    const FightOutcome fight =
        simulateFight(bossParty(call), enemyTeam(call, id, slot), call.tables, call.random);
    if (fight.result == BattleResult::win) {
        floor.iswin = true;
        floor.type = static_cast<int>(Encounter::victory);
        floor.searchid = id;
        floor.place = slot;
        floor.keysOnBody = keysCarried(call, id);
    } else if (fight.result == BattleResult::lost) {
        --floor.power;
    }
    return done(singleStageRecord("doTower", fight, {}, call.player.nowmid));
}

Json searchKeys(Call& call) {
    TowerFloor& floor = towerOf(call);
    if (!floor.iswin || floor.searchid == 0)
        call.refuse("没有可以搜身的敌人");
    Whole keys = floor.keysOnBody;
    if (darktower::foeOf(floor.searchid) == Foe::player) {
        TowerFloor& beaten = call.store.open<TowerFloor>(floor.searchid);
        keys = std::min(keys, beaten.keys);
        beaten.keys -= keys;
    }
    Json::Array rewards;
    for (const darktower::SlotReward& reward : darktower::slotRewards(floor.place)) {
        grant(call, reward.itemid, reward.count);
        rewards.push_back(rewardEntry(reward.itemid, reward.count));
    }
    floor.keys += keys;
    floor.keysOnBody = 0;
    floor.searchid = 0;
    return done(keys, rewards);
}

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
    const auto give = [&](int itemid, Whole count) {
        grant(call, itemid, count);
        rewards.push_back(rewardEntry(itemid, count));
    };
    give(ItemId::gold, chestGoldPerLevel * call.player.ulv);
    const int first = call.random.between(0, static_cast<int>(treasures.size()) - 1);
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
    int& bought = call.ownToday<TowerDay>().buypower;
    if (bought >= darktower::purchasesForGold + darktower::extraPurchases(call.player.vip))
        call.refuse("今天不能再购买体力了，提升VIP等级可购买更多");
    Whole gold = 0;
    Whole diamonds = 0;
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

Json revengeEntry(Call& call, const Raider& raider) {
    const Portrait who = portraitOnLadder(call, raider.uid);
    return Record{
        {"puid", raider.uid},  {"ujob", who.ujob},          {"sex", who.sex},      {"ulv", who.ulv},
        {"uname", who.uname},  {"zhanli", who.zhanli},      {"keys", raider.keys}, {"count", raider.count},
        {"buff", raider.buff}, {"ts", call.now - raider.at}};
}

Json getAvengeInfo(Call& call) {
    towerOf(call);
    Json::Array entries;
    for (const Raider& raider : call.own<Raiders>().raiders)
        entries.push_back(revengeEntry(call, raider));
    return done(entries);
}

// Hatred weakens the raider. A win takes back all the keys he carries and ends the feud; a loss costs a
// stamina point, when there is one, and feeds the hatred.
Json avengeKillBack(Call& call, Whole uid) {
    TowerFloor& floor = towerOf(call);
    std::vector<Raider>& raiders = call.own<Raiders>().raiders;
    const auto raider = std::ranges::find(raiders, uid, &Raider::uid);
    if (raider == raiders.end())
        call.refuse("此人不在复仇列表中");
    const Portrait who = portraitOnLadder(call, uid);
    const double weakening = 1 + static_cast<double>(raider->buff) / 100;
    const Whole strength =
        toWhole(static_cast<double>(heroPower(call.tables, call.player)) * 0.9 / weakening);
    const FightOutcome fight = simulateFight(
        defendingParty(call, call.player), {rivalHero(call.tables, who, strength)}, call.tables, call.random);
    Whole keysWon = 0;
    if (fight.result == BattleResult::win) {
        keysWon = raider->keys;
        floor.keys += keysWon;
        raiders.erase(raider);
    } else if (fight.result == BattleResult::lost) {
        floor.power = std::max<Whole>(0, floor.power - 1);
        raider->buff = std::min(mostHatred, raider->buff + hatredStep);
    }
    return done(singleStageRecord("avengeKillBack", fight, {}, call.player.nowmid), keysWon);
}

} // namespace
} // namespace kestrel::server::tower

namespace kestrel::server {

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
    commands.add("getAvengeInfo", getAvengeInfo);
    commands.add("avengeKillBack", avengeKillBack);
}

} // namespace kestrel::server
