/*
 * Computes the scores, strengthening costs, medal bonuses and prices of equipment, and compares
 * and lists pieces. Formulas run in doubles and are rounded down once at the end by floored, so
 * regrouping a product can change a result by one. Base and strengthening scores share typeWeight
 * and scoredLevel, while strengtheningGrowth feeds both the strengthening score and the real
 * attribute value. The step in getEquipUpInfo has to stay in line with that growth.
 */
#include "model/EquipRules.h"

#include "engine/base/Strings.h"
#include "model/ConfigData.h"

#include <cmath>
#include <limits>

namespace kestrel {
namespace {

Whole floored(double number) {
    return toWhole(std::floor(number));
}

double typeWeight(int etype) {
    switch (etype) {
    case EquipType::weapon:
        return 2.5;
    case EquipType::boots:
    case EquipType::ring:
        return 0.5;
    default:
        return 1;
    }
}

// The share of its base value that a main attribute has gained at a strengthening level.
double strengtheningGrowth(int uplv) {
    // Each level adds 0.1, plus 0.05 for every five levels already completed. At 7 that is five
    // levels of 0.1 and two of 0.15, 0.8 in all; the closed form gives 0.7 + 0 + 0.1.
    const double fives = std::floor(uplv / 5.0);
    const double rest = uplv - 5 * fives;
    return 0.1 * uplv + 0.25 * fives * (fives - 1) / 2 + 0.05 * fives * rest;
}

double scoredLevel(int level, bool isSuit) {
    return level + (isSuit ? 8.0 : 2.0);
}

int templateLevelOrZero(const ConfigData& cfg, const EquipRecord& piece) {
    const EquipRow* row = cfg.cfg_equip.find(piece.ceid);
    return row ? row->lv : 0;
}

} // namespace

Whole equipLevelStep(int level) {
    // Adding 4 before the division rounds up but leaves multiples alone: 41 gives 45, 40 stays 40,
    // and 0 stays 0.
    return floored((level + 4.0) / 5) * 5;
}

Whole shownEquipLevel(int level) {
    return std::max<Whole>(equipLevelStep(level), 5);
}

int equipLevelRoundedDown(int level) {
    constexpr int step = 5;
    return std::max(level - level % step, 1);
}

bool isWearableAt(const EquipRecord& piece, int wearerLevel) {
    // The rounded level counts, not the piece's own: a level 41 piece counts as 45 and needs a
    // wearer of level 35.
    return equipLevelStep(piece.lv) <= wearerLevel + Whole{10};
}

Whole equipBaseScore(int etype, int level, bool isSuit) {
    // Runs from 0 to 4 within a step: 41 gives 0 and 45 gives 4, which adds 0.5 to the weight. A
    // plain weapon of level 45 scores 2.125 * 47 * 47, rounded down to 4694.
    const auto placeInStep = static_cast<double>(level + Whole{4} - equipLevelStep(level));
    const double scored = scoredLevel(level, isSuit);
    return floored((0.65 * typeWeight(etype) + placeInStep / 8) * scored * scored);
}

Whole equipUpScore(int etype, int level, bool isSuit, int uplv) {
    const double scored = scoredLevel(level, isSuit);
    return floored(0.65 * typeWeight(etype) * strengtheningGrowth(uplv) * scored * scored);
}

bool equipCompare(const ConfigData& cfg, const EquipRecord* a, const EquipRecord* b) {
    // With b null the result is true even if a is null too; a null a loses to a present b.
    if (!a || !b)
        return !b;
    const auto rank = [&cfg](const EquipRecord& piece) {
        // Compared left to right, so a later entry matters only when all before it are equal. Full
        // equality gives false.
        return std::tuple(piece.basescore, piece.upscore, piece.isAdvEquip(),
                          templateLevelOrZero(cfg, piece));
    };
    return rank(*a) > rank(*b);
}

EquipUpInfo getEquipUpInfo(int uplv, int equipLevel, int etype) {
    const auto level = static_cast<double>(equipLevelStep(equipLevel));
    // The same gain per level that strengtheningGrowth sums up. From 7 it is 0.15, so a level 45
    // piece of weight 1 needs 94 * 45 * 0.15 = 634.5, hence 634 stones, for 15 percent.
    const double gain = std::floor(uplv / 5.0) * 0.05 + 0.1;
    const double next = uplv + 1.0;
    const double effort = next * next + 3 * next + 6;
    return {floored(effort * level * gain * typeWeight(etype)), toInt(floored(100 * gain))};
}

Whole getRealPvalue(double base, int uplv) {
    return floored((1 + strengtheningGrowth(uplv)) * base);
}

int getEquipMinUpLvPvp(const std::map<int, EquipRecord>& pieceBySlot) {
    int lowest = std::numeric_limits<int>::max();
    for (const int slot : WearSlot::all) {
        const auto worn = pieceBySlot.find(slot);
        if (worn == pieceBySlot.end())
            return 0;
        lowest = std::min(lowest, worn->second.uplv);
    }
    return lowest;
}

int getRonglianValue(int star) {
    constexpr std::array points{2, 4, 10, 30, 100};
    // The quality number is the index itself, so the table must have an entry for each quality the
    // check admits.
    return star >= Quality::white && star <= Quality::orange ? points[star] : 0;
}

int suitActivationPrice(int boughtToday) {
    constexpr struct {
        int below;
        int price;
    } steps[] = {{3, 10}, {6, 20}, {10, 40}, {20, 80}, {30, 150}};
    constexpr int topPrice = 250;
    // The steps must ascend, as the first bound above the count wins: 2 bought costs 10, 3 costs
    // 20, and 30 or more the top price.
    for (const auto& step : steps)
        if (boughtToday < step.below)
            return step.price;
    return topPrice;
}

MedalBonus medalBonus(int medalLevel, int playerLevel) {
    // Medal level 3 and player level 17 give 10 * 10 * 20 * 20 / 100 = 400 HP and 18 * 10 * 10 /
    // 10 = 180 MP.
    const double medal = medalLevel + 7.0;
    const double player = playerLevel;
    return {floored(medal * medal * (player + 3) * (player + 3) / 100),
            floored((player + 1) * medal * medal / 10)};
}

std::optional<int> whichSlot(Whole eid, const WornSlots& slots) {
    std::optional<int> found;
    // The loop runs on after a match, so the last matching slot wins.
    for (const auto& [slot, worn] : slots)
        if (worn == eid)
            found = slot;
    return found;
}

std::string equipToString(std::span<const EquipRecord> pieces) {
    std::vector<std::string> ids;
    for (const EquipRecord& piece : pieces)
        if (piece.eid != 0)
            ids.push_back(std::to_string(piece.eid));
    return join(ids, ",");
}

std::string pettostring(std::span<const MedalRecord> medals) {
    std::vector<std::string> ids;
    for (const MedalRecord& medal : medals)
        ids.push_back(std::to_string(medal.pid));
    return join(ids, ",");
}

} // namespace kestrel
