// The idle loop: one battle after another, the hours away, and quick battles.
#include "model/battle/BossPrices.h"
#include "server/game/Equipment.h"
#include "server/game/Fighters.h"
#include "server/game/Loot.h"
#include "server/game/Wallet.h"

#include <cmath>

namespace kestrel::server {
namespace {

// From the end of one replay to the next request.
constexpr int restSeconds = 6;
// What the client's countdown and the way there add to the time allowed for a battle.
constexpr int latencySeconds = 2;
constexpr Whole shortestAbsence = 5 * 60;
constexpr Whole longestAbsence = secondsPerDay;
constexpr Whole quickBattleSeconds = 2 * secondsPerHour;
constexpr int trialBattles = 5;
constexpr int percent = 100;
constexpr std::size_t autoSellColours = 4;

enum class QuickRefusal { noUsesLeft = 1, tooFewDiamonds = 2 };

struct IdleProgress {
    static constexpr auto kind = "idle";

    Whole battleStart = 0; // 0 before the first
    Whole battleEnd = 0;
    // The statistics, and the map that they are of.
    int map = 0;
    int winRate = 0;
    double secondsPerBattle = 0;
};

void describe(Archive& field, IdleProgress& idle) {
    field("battleStart", idle.battleStart);
    field("battleEnd", idle.battleEnd);
    field("map", idle.map);
    field("winRate", idle.winRate);
    field("secondsPerBattle", idle.secondsPerBattle);
}

// The loop must never stall, so a map that is not open means the newest that is.
const MapRow& openMap(const Call& call, int mapId) {
    return call.tables.cfg_map.at(
        std::clamp(mapId, 1, std::min(call.player.umid, call.tables.getMaxPveMapId())));
}

FightOutcome fightOn(Call& call, const MapRow& map) {
    return simulateFight(idleParty(call), mapMonsters(call, map), call.tables, call.random);
}

int cycleSeconds(const FightOutcome& fight) {
    return fight.seconds + restSeconds + latencySeconds;
}

// The statistics of another map start from a few battles that do not count.
IdleProgress& statisticsOn(Call& call, const MapRow& map) {
    auto& idle = call.own<IdleProgress>();
    if (std::exchange(idle.map, map.mid) == map.mid)
        return idle;
    idle.winRate = 0;
    idle.secondsPerBattle = 0;
    for (int trial = 0; trial < trialBattles; ++trial) {
        const FightOutcome fight = fightOn(call, map);
        idle.winRate += fight.result == BattleResult::win ? percent / trialBattles : 0;
        idle.secondsPerBattle += static_cast<double>(cycleSeconds(fight)) / trialBattles;
    }
    return idle;
}

// A win moves the rate by the step that the client's hint counts on, and a loss likewise.
void countBattle(IdleProgress& idle, const FightOutcome& fight) {
    const auto step = [](int distance) { return static_cast<int>(std::sqrt(distance)); };
    idle.winRate += fight.result == BattleResult::win ? step(percent - idle.winRate) : -step(idle.winRate);
    idle.secondsPerBattle += (cycleSeconds(fight) - idle.secondsPerBattle) / 8;
}

void addStatistics(Json& record, Call& call, const MapRow& map) {
    const IdleProgress& idle = statisticsOn(call, map);
    const int battles = toInt(toWhole(secondsPerHour / idle.secondsPerBattle));
    const Loot hour = idleLoot(call, map, battles * idle.winRate / percent);
    record.set("stat", list(idle.winRate, battles, hour.gold, hour.exp, map.rate / double{percent}));
    record.set("bag", piecesToKeep(call.player, hour));
}

// The battles of a stretch of time, all at once.
Json report(Call& call, std::string_view type, const MapRow& map, Whole seconds) {
    const IdleProgress& idle = statisticsOn(call, map);
    const int battles = static_cast<int>(static_cast<double>(seconds) / idle.secondsPerBattle);
    const int wins = battles * idle.winRate / percent;
    const int levelBefore = call.player.ulv;
    const Receipt receipt = collect(call, idleLoot(call, map, wins), ShownAs::report);

    const Record log{{"offlinetime", seconds},
                     {"mapid", map.mid},
                     {"battletime", battles},
                     {"win", wins},
                     {"oldlv", levelBefore},
                     {"newlv", call.player.ulv},
                     {"addexp", receipt.prize.exp},
                     {"addcoin", receipt.prize.coin},
                     {"adds1", receipt.prize.stones},
                     {"equips", Archive::save(receipt.kept)},
                     {"dropequip", Archive::save(receipt.dropped)},
                     {"sellequip", Archive::save(receipt.sold)},
                     {"sid", receipt.prize.skills.empty() ? Json(0) : Archive::save(receipt.prize.skills)}};
    Json record = Record{{"type", type}, {"log", log}, {"nowmid", map.mid}};
    addStatistics(record, call, map);
    return done(record);
}

Json battle(Call& call, const MapRow& map) {
    IdleProgress& idle = statisticsOn(call, map);
    FightOutcome fight = fightOn(call, map);
    countBattle(idle, fight);

    Loot loot = idleLoot(call, map, fight.result == BattleResult::win ? 1 : 0);
    // The tutorial waits for a weapon.
    if (idle.battleStart == 0)
        loot.pieces = {&equipTemplate(call.tables, call.player.ujob, EquipType::weapon, 1, Quality::green)};

    fight.seconds += restSeconds;
    idle.battleStart = call.now;
    idle.battleEnd = call.now + fight.seconds;
    Json record = singleStageRecord("pve", fight, collect(call, loot).prize, map.mid);
    addStatistics(record, call, map);
    return done(record);
}

Json pve(Call& call, int mapId) {
    auto& idle = call.own<IdleProgress>();
    // A clock that was set back is no reason to wait.
    if (call.now >= idle.battleStart && call.now < idle.battleEnd)
        call.refuse("正在搜寻敌人");

    const MapRow& lastMap = openMap(call, call.player.nowmid);
    const MapRow& map = openMap(call, mapId);
    call.player.nowmid = map.mid;
    if (const Whole away = call.now - idle.battleEnd; idle.battleStart != 0 && away >= shortestAbsence) {
        idle.battleStart = idle.battleEnd = call.now;
        return report(call, "rework", lastMap, std::min(away, longestAbsence));
    }
    return battle(call, map);
}

Json pvequick(Call& call, int mapId) {
    int& used = call.player.today.pvequick;
    if (used >= call.vip().quickpve)
        return list(0, QuickRefusal::noUsesLeft);
    if (call.player.ug < quickBattlePrice(used))
        return list(0, QuickRefusal::tooFewDiamonds);
    charge(call, ItemId::diamonds, quickBattlePrice(used++));
    return report(call, "pvequick", openMap(call, mapId), quickBattleSeconds);
}

Json setAutoSell(Call& call, std::vector<Whole> colours, int otherJobs, int showNumbers) {
    colours.resize(autoSellColours);
    for (Whole& flag : colours)
        flag = flag > 0 ? 1 : 0;
    call.player.sellstar2 = commaList(colours);
    call.player.selljob = otherJobs == 1;
    call.player.showhpmp = showNumbers == 1;
    return done();
}

} // namespace

void addIdleCommands(Commands& commands) {
    commands.add("pve", pve);
    commands.add("pvequick", pvequick);
    commands.add("setAutoSell", setAutoSell);
}

} // namespace kestrel::server
