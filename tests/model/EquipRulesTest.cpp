/*
 * Checks how equipment is scored, priced, compared and put into words. The rules are mostly free
 * functions; those that need templates or property names read them from the fixture's cfg. Records
 * come either from piece(), which computes their scores, or from loose JSON through
 * EquipRecord::from.
 */
#include "model/Descriptions.h"
#include "model/ForgeRules.h"
#include "tests/model/ModelFixture.h"

namespace kestrel {
namespace {

using namespace EquipType;
using EquipRules = ModelFixture;

TEST_F(EquipRules, Scores) {
    // The strengthening score is held apart from the base score: a level 40 weapon keeps its base
    // of 3748 at +7 and gets 2293 on top.
    const struct {
        int etype, level;
        bool suit;
        int uplv;
        Whole base, up;
    } cases[] = {
        {weapon, 40, false, 0, 3748, 0}, {weapon, 40, false, 7, 3748, 2293},
        {helmet, 13, false, 3, 202, 43}, {clothes, 60, true, 10, 5317, 3757},
        {boots, 1, false, 0, 2, 0},
    };
    for (const auto& [etype, level, suit, uplv, base, up] : cases) {
        EXPECT_EQ(equipBaseScore(etype, level, suit), base);
        EXPECT_EQ(equipUpScore(etype, level, suit, uplv), up);
    }
}

TEST_F(EquipRules, StrengtheningKeepsTheRoundingOfDoubles) {
    const struct {
        int uplv, level, etype;
        Whole stones;
        int percent;
    } prices[] = {
        {0, 1, weapon, 12, 10},     {0, 10, weapon, 25, 10},      {4, 40, helmet, 184, 10},
        {5, 40, weapon, 900, 15},   {10, 100, clothes, 3200, 20}, {25, 15, weapon, 9974, 35},
        {25, 13, helmet, 3989, 35}, {25, 26, weapon, 19949, 35},  {3, 0, weapon, 0, 10},
    };
    for (const auto& [uplv, level, etype, stones, percent] : prices) {
        EXPECT_EQ(getEquipUpInfo(uplv, level, etype).stones, stones);
        EXPECT_EQ(getEquipUpInfo(uplv, level, etype).percent, percent);
    }
    // The results are whole numbers, so reordering the double arithmetic can shift one by a unit;
    // 45 at +4 has to stay 62.
    const int values[][3] = {{100, 5, 150}, {1000, 10, 2250}, {250, 7, 450}, {45, 4, 62}};
    for (const auto& [base, uplv, raised] : values)
        EXPECT_EQ(getRealPvalue(base, uplv), raised);
}

TEST_F(EquipRules, ComparesByScoresThenArtifactThenTemplate) {
    // Five equal weapons, each changed to beat the one before it. Index 2 lacks the template like
    // index 0, yet its artifact lifts it above index 1; one point of base score at index 4
    // outweighs the point of upscore at index 3.
    std::vector<EquipRecord> worstFirst(5, piece(1, weapon, 40));
    worstFirst[0].ceid = 0;
    worstFirst[2].ceid = 0;
    worstFirst[2].advp = 13;
    worstFirst[3].upscore = 1;
    worstFirst[4].basescore += 1;
    for (const EquipRecord& a : worstFirst) {
        // Both references point into one vector, so comparing addresses compares ranks. A piece
        // against itself must give false.
        for (const EquipRecord& b : worstFirst)
            EXPECT_EQ(equipCompare(cfg, &a, &b), &a > &b);
        EXPECT_TRUE(equipCompare(cfg, &a, nullptr));
        EXPECT_FALSE(equipCompare(cfg, nullptr, &a));
    }
    EXPECT_TRUE(equipCompare(cfg, nullptr, nullptr));
}

TEST_F(EquipRules, ReadsAndDescribesALooseRecord) {
    EquipRecord sword =
        EquipRecord::from(json(R"({"eid": "7", "ceid": 11090, "etype": "1", "lv": "40", "uplv": 7,
        "advp": "14013", "pstr": "0|5,26|100,junk,39|-1500,26|20,10|3,11|9,50|4"})"));
    EXPECT_EQ(sword.upscore, 2293);
    // The strengthening level is clamped to 0..999 while reading, so 1e18 becomes 999.
    for (const auto& [record, uplv] : {std::pair{R"({"uplv": 1e18})", 999}, {R"({"uplv": -3})", 0}})
        EXPECT_EQ(EquipRecord::from(json(record)).uplv, uplv) << record;
    // Two artifacts share one number, the lower three digits first: 14013 gives 13, then 14.
    EXPECT_THAT(sword.artifactProps(), testing::ElementsAre(13, 14));
    EXPECT_EQ(getEquipName(cfg, sword), "Lv.45 Sword+7");
    // The unreadable entry is skipped and a repeated id is summed: 100 + 20 gives HP +120. Rates
    // count hundredths of a percent, so -1500 reads -15.0%.
    EXPECT_EQ(itemPropTableToText3(cfg, sword.ptable), "物理伤害 3 - 9\nHP +120\nHP boost -15.0%\n");
    sword.ceid = 1;
    EXPECT_EQ(getEquipName(cfg, sword), "错误装备");
    // The record without an eid is left out of the list.
    EXPECT_EQ(equipToString(std::vector{sword, EquipRecord{}, piece(9, belt, 1)}), "7,9");
    EXPECT_EQ(getPetProps(MedalRecord::from(json(R"({"plv": "1"})")), 10), "生命值+108\n魔法值+70\n");
}

TEST_F(EquipRules, SuitActivationsGetDearerAndStayAtTheLastPrice) {
    const int cases[][2] = {{2, 10}, {3, 20}, {9, 40}, {10, 80}, {29, 150}, {30, 250}, {51, 250}};
    for (const auto& [bought, price] : cases)
        EXPECT_EQ(suitActivationPrice(bought), price);
}

TEST_F(EquipRules, BlessingCostsByTheLevelRoundedUpToFiveAndGetsHarderWithLuck) {
    // Level 36 counts as 40 and so costs 1, while 35 is still free; from 40 the listed costs grow
    // by one per ten levels.
    const int costs[][2] = {{1, 0}, {30, 0}, {35, 0}, {36, 1}, {40, 1}, {45, 1}, {50, 2}, {55, 2}, {100, 7}};
    for (const auto& [level, cost] : costs)
        EXPECT_EQ(blessingCost(level), cost) << level;
    // Each point of luck takes ten percent off, and the result stops at 0: luck 12 does not give
    // -20.
    const int chances[][2] = {{0, 100}, {4, 60}, {9, 10}, {12, 0}};
    for (const auto& [luck, chance] : chances)
        EXPECT_EQ(blessingChance(luck), chance) << luck;
    EXPECT_FALSE(blessingFailureLosesLuck(1, Blessing::normal));
    EXPECT_TRUE(blessingFailureLosesLuck(2, Blessing::normal));
    EXPECT_FALSE(blessingFailureLosesLuck(7, Blessing::high));
}

} // namespace
} // namespace kestrel
