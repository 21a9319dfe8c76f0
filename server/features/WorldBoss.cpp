// Ten bosses that the whole realm fights, one after the other. Each must fall in a single fight.
#include "server/game/Fighters.h"
#include "server/game/KeptFights.h"
#include "server/game/Loot.h"
#include "server/game/Population.h"
#include "server/game/Titles.h"

#include <algorithm>

namespace kestrel::server {
namespace {

// Runs a siege shared by all players, in which a win fells the present boss and brings up the next
// grade. The number of kills is the only measure of progress: the grade, the boss's strength, the
// key of the replay and the end all follow from it. A challenge books the kill if it was won, then
// pays for damage above the player's best and stores the new best. The ranking sets those bests
// beside figures worked out from the rivals' power.
constexpr int openingLevel = 35;
constexpr std::size_t rankingLength = 20;
constexpr Whole slayerPrestige = 1000;
constexpr int levelsPerGrade = 5;
constexpr int demonPicture = 10537;
constexpr std::array demonSkills{40401, 40701};

// The length of this list is also the number of bosses: the siege is over when there are as many
// kills as names.
constexpr std::array gradeNames{"一阶鬼王", "二阶鬼王", "三阶鬼王", "四阶鬼王", "五阶鬼王",
                                "六阶鬼王", "七阶鬼王", "八阶鬼王", "九阶鬼王", "十阶鬼王"};

struct Kill {
    int bossid = 0;
    Whole ts = 0;
    // Taken at the moment of the kill, so the list shows the slayer as he was then.
    Portrait uinfo;
};

void describe(Archive& field, Kill& kill) {
    field("bossid", kill.bossid);
    // The grade goes out a second time as the log id, because the replay is kept under that
    // number.
    field("logid", kill.bossid);
    field("ts", kill.ts);
    field("uinfo", kill.uinfo);
}

struct Siege {
    static constexpr auto kind = "worldBoss";
    std::vector<Kill> kills;
    // One best for the whole siege, not one per boss: it stays when a boss falls.
    std::map<Whole, Whole> bestDamageByPlayer;

    // After the tenth kill this gives 11, which has no name, so isOver must be asked before
    // bossOfGrade.
    int grade() const { return static_cast<int>(kills.size()) + 1; }
    bool isOver() const { return kills.size() == gradeNames.size(); }
};

void describe(Archive& field, Siege& siege) {
    field("kills", siege.kills);
    field("bestDamageByPlayer", siege.bestDamageByPlayer);
}

// Kept under the grade that was killed.
struct Replay : KeptFight {
    static constexpr auto kind = "worldBossReplay";
};

// As strong as the map boss of its level.
Boss bossOfGrade(const Visit& visit, int grade) {
    // Grade 1 takes the map boss of level 40 and grade 10 that of level 85, so the table needs a
    // row at every fifth level between them.
    const BossRow& peer = visit.tables.cfg_boss.at(openingLevel + levelsPerGrade * grade);
    return {visit.text(gradeNames.at(grade - 1)),
            demonPicture,
            peer.lv,
            peer.zhanli,
            {demonSkills.begin(), demonSkills.end()}};
}

struct Standing {
    Portrait who;
    Whole damage = 0;
};

std::vector<Standing> standings(Call& call) {
    std::vector<Standing> all;
    // The best rival has all but slain the first boss, and the others of the level to fight it trail by
    // their power.
    std::vector<Portrait> field = rivals(call);
    std::erase_if(field, [](const Portrait& rival) { return rival.ulv < openingLevel; });
    const double nearKill =
        0.97 * worldBossFighter(call.tables, bossOfGrade(call, 1)).panel.get(Props::MAX_HP);
    // The first rival in the list is the measure for the others. If the boss has 100000 health, he
    // is given 97000, and a rival of half his power 48500.
    const double damagePerPower = nearKill / static_cast<double>(field.front().zhanli);
    for (const Portrait& rival : field)
        all.push_back({rival, toWhole(damagePerPower * static_cast<double>(rival.zhanli))});
    for (const auto& [uid, damage] : call.store.open<Siege>().bestDamageByPlayer)
        all.push_back({portraitOf(call.tables, call.store.open<Player>(uid)), damage});
    // The sort is stable and the rivals were added first, so a rival stays ahead of a player with
    // equal damage.
    std::ranges::stable_sort(all, std::greater(), &Standing::damage);
    return all;
}

Json getMyBossInfo(Call& call) {
    const auto all = standings(call);
    const auto mine =
        std::ranges::find(all, call.player.uid, [](const Standing& entry) { return entry.who.uid; });
    // A player who has not fought yet is not in the list and gets 0 for both score and index;
    // places count from 1.
    const bool ranked = mine != all.end();

    const auto& siege = call.store.open<Siege>();
    // Once all have fallen there is no next boss to build, so an empty one fills the record, with
    // id 11.
    const Boss boss = siege.isOver() ? Boss{} : bossOfGrade(call, siege.grade());
    return done(Record{{"score", ranked ? mine->damage : 0}, {"index", ranked ? mine - all.begin() + 1 : 0}},
                Record{{"id", siege.grade()}, {"lv", boss.level}, {"zhanli", boss.power}});
}

Json getPvwbRand(Call& call) {
    auto top = standings(call);
    top.resize(std::min(top.size(), rankingLength));
    // The counter lives in the lambda and grows with each entry, so the places are right only if
    // the list is walked from the top.
    return done(listOf(top, [place = 0](const Standing& standing) mutable {
        Json entry = Archive::save(standing.who);
        entry.set("index", ++place);
        entry.set("score", standing.damage);
        return entry;
    }));
}

Json getPvwbList(Call& call) {
    return done(call.store.open<Siege>().kills);
}

Loot slay(Call& call, const Boss& boss, const FightOutcome& fight) {
    auto& siege = call.store.open<Siege>();
    // Kept before the kill is added, since the grade counts the kills: the first boss's replay
    // belongs under 1, and after the push it would land under 2.
    call.store.open<Replay>(siege.grade()).record =
        singleStageRecord("pvwbReplay", fight, {}, call.player.nowmid);
    siege.kills.push_back({siege.grade(), call.now, portraitOf(call.tables, call.player)});
    earnTitle(call, Title::worldBossSlain);
    Loot loot = bossLoot(call, boss.level);
    // Sets the amount, replacing any prestige that the boss's loot already held.
    loot.items[ItemId::prestige] = slayerPrestige;
    return loot;
}

// Challenges are free, so only what beats the player's best pays: a gold piece for each point of damage.
Json pvWb(Call& call) {
    call.requireLevel(openingLevel);
    auto& siege = call.store.open<Siege>();
    if (siege.isOver())
        call.refuse("世界BOSS已经全部被击杀");

    // Built once, before slay moves the siege on to the next grade, so the fight and its loot
    // concern the same boss.
    const Boss boss = bossOfGrade(call, siege.grade());
    const FightOutcome fight = fightBoss(call, worldBossFighter(call.tables, boss));
    Loot loot = fight.result == BattleResult::win ? slay(call, boss, fight) : Loot{};
    // A first challenge creates the entry at 0, so all of its damage is paid.
    Whole& best = siege.bestDamageByPlayer[call.player.uid];
    // Paid before the best is raised, or the difference would be gone. With a best of 500, a fight
    // of 800 pays 300, and a later one of 600 pays nothing. On a win this gold comes on top of the
    // boss's loot.
    loot.gold += std::max<Whole>(0, fight.damageDealt - best);
    best = std::max(best, fight.damageDealt);
    return done(singleStageRecord("pvWb", fight, collect(call, loot).prize, call.player.nowmid));
}

} // namespace

void addWorldBossCommands(Commands& commands) {
    commands.add("getMyBossInfo", getMyBossInfo);
    commands.add("getPvwbRand", getPvwbRand);
    commands.add("getPvwbList", getPvwbList);
    commands.add("pvWb", pvWb);
    commands.add("pvwbReplay", keptReplay<Replay>);
}

} // namespace kestrel::server
