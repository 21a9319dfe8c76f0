/*
 * Works out in one pass, when constructed, which ways to grow stronger are open, and keeps one bit
 * for each, which offers() reads later. The constructor first gathers facts about the bag, the
 * worn gear, the medals and the gems, then sets them against costs and unlock levels. The result
 * is a snapshot: a change to the user afterwards needs a new StrengthAdvice.
 */
#include "features/guide/StrengthAdvice.h"

#include "model/ConfigData.h"
#include "model/EquipRules.h"
#include "model/User.h"

#include <algorithm>
#include <vector>

namespace kestrel {
namespace {

constexpr auto& unlocks = FixedTables::cfg_playlv;
// An empty slot adds this to the activation cost, and the searches for a lowest level and a
// cheapest cost start from it.
constexpr Whole none = 99999;
constexpr Whole fragmentsPerArtifact = 10;
constexpr Whole pointsPerArtifact = 10500;
constexpr int smeltablesWorthIt = 10;
constexpr int mountStagesForAll = 5;
constexpr Whole spareMountStones = 10;
constexpr int lowestSuitLevel = 40;

Whole nextLevelCost(const EquipRecord& piece) {
    return getEquipUpInfo(piece.uplv, piece.lv, piece.etype).stones;
}

// As the cards show it: up to a multiple of 5, and never below 5.
int shownLevel(const EquipRecord& piece) {
    // Level 41 gives 45 / 5 * 5 = 45, level 40 gives 44 / 5 * 5 = 40, and level 0 gives 0, which
    // is raised to 5.
    return std::max(5, (piece.lv + 4) / 5 * 5);
}

bool mayBecomeSuit(const EquipRecord& piece, const User& user, const ConfigData& cfg) {
    const bool suitType = std::ranges::find(WearSlot::ofSuit, piece.etype) != WearSlot::ofSuit.end();
    const int level = shownLevel(piece);
    // The shown level has to be a multiple of ten above 40. A piece of level 46 to 50 shows 50 and
    // passes; one of 41 to 45 shows 45 and fails.
    if (!suitType || piece.ismain != 0 || piece.star != Quality::orange || level % 10 != 0 ||
        level <= lowestSuitLevel)
        return false;
    // A piece with ceid 123 looks up row 1231. Without a row the answer is no, and all three
    // colours of stone must suffice.
    const SuitCostRow* cost = cfg.cfg_tz.find(Whole{piece.ceid} * 10 + 1);
    const auto& items = user.userItems;
    return cost && cost->red <= items.get(ItemId::redSuitStone) &&
           cost->yellow <= items.get(ItemId::yellowSuitStone) &&
           cost->blue <= items.get(ItemId::blueSuitStone);
}

// All that the ten hero slots cost to reach the next strengthening level together, where the lowest stands.
Whole activationNeed(const std::vector<const EquipRecord*>& worn, int lowest) {
    Whole need = 0;
    // With levels 3, 3 and 5 and a lowest of 3, the two pieces at 3 add their next cost and the
    // one at 5 adds nothing.
    for (const EquipRecord* piece : worn)
        need += !piece ? none : piece->uplv == lowest ? nextLevelCost(*piece) : 0;
    return need;
}

} // namespace

StrengthAdvice::StrengthAdvice(const User& user, const ConfigData& cfg, Whole stones) {
    std::vector<const EquipRecord*> worn;
    for (const int slot : WearSlot::all)
        worn.push_back(user.wornPiece(slot));

    int smeltable = 0, spareArtifacts = 0;
    for (const auto& [eid, piece] : user.userEquips) {
        // Each condition counts as 0 or 1. Locked, worn and artifact pieces are not counted for
        // smelting.
        smeltable += !piece.islock && !piece.isAdvEquip() && !piece.isEquiped();
        spareArtifacts += piece.isAdvEquip() && !piece.isEquiped();
    }

    bool wornArtifact = false, allGemmed = true, suitPossible = false;
    // With nothing worn these keep their start values, so the test for activation below fails at
    // once.
    int highestArtifact = 0, lowestLevel = static_cast<int>(none);
    Whole cheapest = none;
    for (const EquipRecord* piece : worn) {
        if (!piece)
            continue;
        wornArtifact = wornArtifact || piece->isAdvEquip();
        allGemmed = allGemmed && piece->isGemEquip();
        suitPossible = suitPossible || mayBecomeSuit(*piece, user, cfg);
        highestArtifact = std::max(highestArtifact, piece->advlv);
        lowestLevel = std::min(lowestLevel, piece->uplv);
        // A piece may be strengthened up to a tenth of its level: at level 57 it counts while uplv
        // is 4 or less.
        if (piece->lv / 10 > piece->uplv)
            cheapest = std::min(cheapest, nextLevelCost(*piece));
    }
    const bool activationAffordable =
        lowestLevel < highestArtifact && stones >= activationNeed(worn, lowestLevel);

    std::size_t bagMedals = 0;
    for (const auto& [level, medals] : user.souls)
        bagMedals += medals.size();
    // A partnerid of 0 means no mercenary, and his medals are then not looked up.
    const bool mercenaryWearsMedal =
        user.partnerid != 0 && !user.userPartnerSouls.get(user.partnerid).empty();

    bool gemHeld = false, gemUpgradable = false;
    for (const auto& [itemid, count] : user.userItems)
        if (ItemId::isGem(itemid)) {
            // One gem is enough to embed, but an upgrade takes two of the same item id; two
            // different gems do not count.
            gemHeld = gemHeld || count >= 1;
            gemUpgradable = gemUpgradable || count >= 2;
        }

    const auto items = [&user](int itemid) { return user.userItems.get(itemid); };
    const int level = user.ulv;
    // The bit's place is the enum's value, the same that offers() tests.
    const auto offer = [this](Advice advice, bool when) { offered_.set(static_cast<int>(advice), when); };
    offer(Advice::composeArtifact, items(ItemId::artifactFragment) >= fragmentsPerArtifact);
    offer(Advice::forgeArtifact, user.ronglian >= pointsPerArtifact && level >= unlocks.ordinary);
    offer(Advice::prayForMedals, items(ItemId::medalToken) > 0 && level >= unlocks.soul);
    offer(Advice::smelt, smeltable >= smeltablesWorthIt);
    offer(Advice::activateArtifacts, activationAffordable);
    offer(Advice::upgradeArtifact, spareArtifacts > 0 && wornArtifact);
    offer(Advice::advanceMount, level >= unlocks.horse && (user.userHorse.hlv < mountStagesForAll ||
                                                           items(ItemId::mountStone) > spareMountStones));
    offer(Advice::strengthen, cheapest <= stones);
    offer(Advice::composeAura, items(ItemId::medalFragment) >= fragmentsPerAura);
    offer(Advice::upgradeMedals, mercenaryWearsMedal && bagMedals > 0);
    // allGemmed stays true when nothing is worn, so embedding is not offered to a hero without
    // gear.
    offer(Advice::embedGems,
          (gemHeld || items(ItemId::ore) >= oreWorthDigging) && !allGemmed && level >= unlocks.mining);
    offer(Advice::upgradeGems, gemUpgradable);
    // This holds for every player, so the advice is never empty.
    offer(Advice::buyEquipment, true);
    offer(Advice::forgeSuit, suitPossible && level >= unlocks.suit);
}

} // namespace kestrel
