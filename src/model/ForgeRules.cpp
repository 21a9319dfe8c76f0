/*
 * Works out what the smithy charges and what it permits. The functions keep no state: each answer
 * comes from its arguments, the template rows in ConfigData and the constants here. Strengthening
 * and its refund both read getEquipUpInfo, so a change there moves the price and the refund
 * together.
 */
#include "model/ForgeRules.h"

#include "model/Amounts.h"
#include "model/ConfigData.h"
#include "model/EquipRules.h"

#include <algorithm>
#include <cmath>

namespace kestrel {
namespace {

// Rounds down to whole gold: 2000 at a discount of 2500 becomes 1500. The divisor must stay a
// double, as integer division would turn every discount below 10000 into none.
Whole discounted(double gold, int discount) {
    return toWhole(std::floor(gold * (1 - discount / 10000.0)));
}

int templateLevel(const ConfigData& cfg, const EquipRecord& piece) {
    return cfg.cfg_equip.orBlank(piece.ceid).lv;
}

int levelRoundedDown(const ConfigData& cfg, const EquipRecord& piece) {
    return equipLevelRoundedDown(templateLevel(cfg, piece));
}

} // namespace

std::optional<StrengtheningStep> nextStrengthening(const ConfigData& cfg, const EquipRecord& piece,
                                                   int discount) {
    constexpr int levelsPerStep = 10;
    constexpr double goldPerStone = 2000;
    const int level = templateLevel(cfg, piece);
    // The division drops the remainder: a shown level of 45 allows four steps, so a piece at uplv
    // 3 gets one more and a piece at 4 gets none.
    if (piece.uplv >= shownEquipLevel(level) / levelsPerStep)
        return std::nullopt;
    const EquipUpInfo step = getEquipUpInfo(piece.uplv, level, piece.etype);
    // The discount lowers the gold alone; the stones are due in full.
    return StrengtheningStep{.stones = step.stones,
                             .gold = discounted(static_cast<double>(step.stones) * goldPerStone, discount),
                             .percent = step.percent};
}

Whole stonesSpentOn(const ConfigData& cfg, const EquipRecord& piece) {
    Whole stones = 0;
    // Adds up the steps already taken, so a piece at uplv 3 counts steps 0, 1 and 2. The gold paid
    // is not part of the sum.
    for (int uplv = 0; uplv < piece.uplv; ++uplv)
        stones = saturatingAdd(stones, getEquipUpInfo(uplv, templateLevel(cfg, piece), piece.etype).stones);
    return stones;
}

Whole inheritancePrice(const ConfigData& cfg, const EquipRecord& artifact, const EquipRecord& heir,
                       int discount) {
    const double base = artifact.isAdv2Equip() ? 50000 : 25000;
    const double step = artifact.isAdv2Equip() ? 10000 : 5000;
    // A lower heir counts as no rise, so the price never drops below the discounted base. For an
    // isAdv2Equip artifact with advexp 3 and a rise of 10 it is 50000 + 10000 * 10 * 3 = 350000
    // before the discount.
    const int rise = std::max(levelRoundedDown(cfg, heir) - levelRoundedDown(cfg, artifact), 0);
    return discounted(base + step * rise * static_cast<double>(artifact.advexp), discount);
}

std::array<Whole, 3> forgingNeed(ForgeOffer offer, int etype) {
    // By slot type, from the weapon to the clothes.
    constexpr std::array<std::array<Whole, 3>, EquipType::all.size()> orange{
        {{1, 1, 1}, {2, 0, 1}, {0, 1, 2}, {1, 1, 1}, {1, 1, 1}, {2, 1, 0}, {0, 1, 2}, {1, 2, 0}}};
    // Each row adds up to 21, and each orange row to 3, so the types differ in the mix of
    // materials and not in the total.
    constexpr std::array<std::array<Whole, 3>, EquipType::all.size()> artifact{
        {{7, 7, 7}, {11, 3, 7}, {3, 7, 11}, {7, 7, 7}, {7, 7, 7}, {11, 7, 3}, {3, 7, 11}, {7, 11, 3}}};
    // Must come before the index is formed, because at() throws outside the table.
    if (etype < EquipType::weapon || etype > EquipType::clothes)
        return {};
    const auto index = static_cast<std::size_t>(etype - EquipType::weapon);
    return offer == ForgeOffer::artifact ? artifact.at(index) : orange.at(index);
}

ForgeOffer offerOf(const EquipRecord& piece) {
    return piece.isAdvEquip() ? ForgeOffer::artifact : ForgeOffer::orange;
}

Whole forgeRerollPrice(ForgeOffer offer) {
    constexpr Whole orangePrice = 50;
    constexpr Whole artifactPrice = 200;
    return offer == ForgeOffer::artifact ? artifactPrice : orangePrice;
}

int suitMaterialTemplate(int suitCeid) {
    // Ten suit ids share one template: 12340 to 12349 all give 1234.
    return suitCeid / 10;
}

bool isSuitMaterial(const EquipRecord& piece, const EquipRow& suit) {
    return piece.isOrangeEquip() && piece.lv == suit.lv && piece.ceid == suitMaterialTemplate(suit.eid);
}

Whole blessingCost(int level) {
    constexpr int step = 5;
    constexpr int freeTens = 3;
    // Rounds up to a multiple of five, then counts whole tens above three: level 35 costs 0, level
    // 36 rounds to 40 and costs 1, level 46 rounds to 50 and costs 2.
    const int rounded = std::max((level + step - 1) / step * step, step);
    return std::max(rounded / 10 - freeTens, 0);
}

int blessingChance(int luck) {
    constexpr int lostPerLuck = 10;
    // Luck 0 cannot fail, luck 9 succeeds in 10 percent, and from 10 on the chance stays at 0.
    return std::max(100 - lostPerLuck * luck, 0);
}

bool blessingFailureLosesLuck(int luck, Blessing kind) {
    constexpr int leastLuckToLose = 2;
    // At luck 1 a normal blessing can fail, at 90 percent, but costs no luck.
    return kind == Blessing::normal && luck >= leastLuckToLose;
}

} // namespace kestrel
