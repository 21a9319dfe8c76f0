/*
 * Rolls what idle battles and bosses yield and hands it to the player. idleLoot and bossLoot fill
 * a Loot and grant nothing; collect then pays it out. Within collect the pieces are dealt with
 * first, because selling those that do not stay adds gold and stones to the loot granted after
 * them. The player's sale settings are read by one test, shared with piecesToKeep.
 */
#include "server/game/Loot.h"

#include "server/game/Clubs.h"
#include "server/game/Equipment.h"
#include "server/game/Fighters.h"
#include "server/game/Hero.h"
#include "server/game/Wallet.h"

#include <algorithm>
#include <numeric>

namespace kestrel::server {
namespace {

constexpr double ownJobShare = 0.45; // on top of an even share of the rest
constexpr double stonesPerWinAndLevel = 0.01;
constexpr int levelsAhead = 5; // of the hero, so that whatever drops can be worn
constexpr int piecesPerBoss = 2;
constexpr int winsPerBoss = 4; // what its experience and gold are worth

using Odds = std::array<double, Quality::orange + 1>;
constexpr Odds monsterOdds{58, 28, 11, 2.7, 0.3};
constexpr Odds bossOdds{0, 42, 40, 15, 3};

// Up or down at random, so that it is right on average.
Whole roundAtRandom(Random& random, double amount) {
    // 2.3 becomes 3 in three cases of ten and 2 otherwise. The cast cuts towards zero, so the
    // amount must not be negative.
    return static_cast<Whole>(amount + random.unit());
}

int rollQuality(Random& random, const Odds& odds) {
    // The roll is scaled by the sum, so the odds need not add up to 100. A 60 on monsterOdds
    // passes white's 58, and the 2 left fall within the next 28. The loop tests >= 0 so that a
    // share of 0, as white has in bossOdds, is passed over even by a roll of 0.
    double roll = random.unit() * std::accumulate(odds.begin(), odds.end(), 0.0);
    int star = Quality::white;
    while (star < Quality::orange && (roll -= odds.at(star)) >= 0)
        ++star;
    return star;
}

const EquipRow* rollPiece(Call& call, int level, const Odds& odds) {
    const int job = call.random.chance(ownJobShare) ? call.player.ujob : call.random.pick(JobId::all);
    const int etype = typeOfSlot(call.random.pick(WearSlot::all));
    const int wearable = std::min(level, call.player.ulv + levelsAhead);
    return &equipTemplate(call.tables, job, etype, wearable, rollQuality(call.random, odds));
}

bool settingsSell(const Player& player, const EquipRow& kind) {
    // The flags are indexed by quality: with 1, 1, 0 the two lowest are sold, and a quality past
    // the end of the list is not sold by its colour.
    const std::vector<int> flags = splitIds(player.sellstar2);
    const bool byColour = kind.star < std::ssize(flags) && flags[kind.star] > 0;
    const bool byJob = player.selljob && kind.ejob != player.ujob;
    return kind.star != Quality::orange && (byColour || byJob);
}

void takePieces(Call& call, Loot& loot, Receipt& receipt) {
    const Player& player = call.player;
    // Best quality first, and within it the hero's own job, so that scarce room in the bag goes to
    // the better pieces.
    const auto worth = [&player](const EquipRow* kind) {
        return std::pair(kind->star, kind->ejob == player.ujob);
    };
    std::ranges::stable_sort(loot.pieces, std::greater(), worth);

    // Room is read once before pieces go in, and the number kept is counted against it.
    const int room = player.bagRoom();
    for (const EquipRow* kind : loot.pieces) {
        ++receipt.dropped.at(kind->star);
        if (std::ssize(receipt.kept) < room && !(loot.autoSell && settingsSell(player, *kind))) {
            receipt.kept.push_back(putInBag(call, makeEquipment(call, kind->eid)));
            receipt.prize.equip.push_back(keptDrop(Archive::save(receipt.kept.back())));
        } else {
            const SalePrice price = salePrice(*kind);
            loot.gold += price.gold;
            loot.stones += price.stones;
            ++receipt.sold.at(kind->star);
            receipt.prize.equip.push_back(soldDrop(kind->star, price.gold, price.stones));
        }
    }
}

void practiseSkills(Call& call, int proficiency, FightPrize& prize) {
    if (proficiency == 0)
        return;
    for (const int number : call.player.idleSkills) {
        SkillProgress& skill = call.player.skills[number];
        const Whole full = call.tables.cfg_skill_exp.at(skill.level).maxexp;
        // A gain stops at full, and the outer max preserves progress already past it: with full at
        // 100, 95 + 10 gives 100 and 120 stays 120.
        skill.proficiency = std::max(skill.proficiency, std::min(skill.proficiency + proficiency, full));
    }
    prize.skills = skillIds(call.player, call.player.idleSkills);
    prize.proficiency = proficiency;
}

} // namespace

Loot idleLoot(Call& call, const MapRow& map, int wins) {
    const PropTable panel = heroPanel(call.tables, call.player);
    const auto raisedBy = [&panel](int attribute) { return 1 + panel.get(attribute) / rateUnit; };
    // Welfare time doubles experience, gold and drops; stones and proficiency go by the plain
    // wins.
    const double rewardedWins = welfareSecondsLeft(call) > 0 ? 2 * wins : wins;

    // The statue's bonus, in 1/100 percent, adds to the hero's own.
    const double statue = static_cast<double>(statueExpBonusOf(call, call.player.uid)) / 10'000;
    // A statue bonus of 500 is 5%, and beside 10% of the hero's own it gives a factor of 1.15, not
    // 1.1 times 1.05.
    Loot loot{.exp = toWhole(rewardedWins * static_cast<double>(map.exp) *
                             (raisedBy(Props::EXP_INC_RATE) + statue)),
              .gold = toWhole(rewardedWins * static_cast<double>(map.coin) * raisedBy(Props::GOLD_INC_RATE)),
              .stones = roundAtRandom(call.random, wins * (map.mid + 4) * stonesPerWinAndLevel),
              .proficiency = wins,
              .autoSell = true};

    Odds odds = monsterOdds;
    // A find rate of 100% halves white to 29. The sum falls to 71, so orange's 0.3 rises from 0.3%
    // to about 0.42% of the drops.
    odds[Quality::white] /= raisedBy(Props::MAGIC_FIND_RATE);
    const Whole drops =
        roundAtRandom(call.random, rewardedWins * monstersPerBattle(map) * map.rate / rateUnit);
    while (std::ssize(loot.pieces) < drops)
        loot.pieces.push_back(rollPiece(call, map.mid, odds));
    return loot;
}

Loot bossLoot(Call& call, int level) {
    // The clamp serves the map's experience and gold; stones and pieces go by the level itself.
    const MapRow& map = call.tables.cfg_map.at(std::clamp(level, 1, call.tables.getMaxPveMapId()));
    Loot loot{.exp = winsPerBoss * map.exp, .gold = winsPerBoss * map.coin, .stones = Whole{2} * (level + 4)};
    while (std::ssize(loot.pieces) < piecesPerBoss)
        loot.pieces.push_back(rollPiece(call, level, bossOdds));
    return loot;
}

// Goes by the settings alone: collect may keep fewer when the bag runs full, and more when
// autoSell is off.
int piecesToKeep(const Player& player, const Loot& loot) {
    const auto isKept = [&player](const EquipRow* kind) { return !settingsSell(player, *kind); };
    return static_cast<int>(std::ranges::count_if(loot.pieces, isKept));
}

Receipt collect(Call& call, Loot loot, ShownAs shown) {
    Receipt receipt;
    takePieces(call, loot, receipt);

    FightPrize& prize = receipt.prize;
    practiseSkills(call, loot.proficiency, prize);
    const Whole expBefore = call.player.uexp;
    grant(call, ItemId::experience, loot.exp);
    // The prize shows the change in uexp and not the amount asked for, so it tells what grant
    // really added.
    prize.exp = call.player.uexp - expBefore;
    prize.coin = loot.gold;
    prize.stones = loot.stones;
    prize.diamonds = loot.diamonds;

    grant(call, ItemId::gold, loot.gold);
    grant(call, ItemId::diamonds, loot.diamonds);
    if (shown == ShownAs::prize)
        grant(call, ItemId::strengtheningStone, loot.stones);
    else
        call.player.s1 += loot.stones;
    for (const auto& [itemId, count] : loot.items) {
        prize.items.push_back(grantEntry(call, itemId, count));
    }
    return receipt;
}

} // namespace kestrel::server
