/*
 * Checks the arithmetic behind medals: aura levels, progress bars and short texts. Aura progress
 * comes from a fixed curve, medal progress from the rows of cfg_pet.
 */
#include "model/Medals.h"
#include "tests/model/ModelFixture.h"

namespace kestrel {
namespace {

using MedalRules = ModelFixture;

// The template id joins job and level, so a warrior's medal of level 3 finds the row 103.
MedalRecord medal(Whole pid, int level, int job = JobId::warrior) {
    return {.pid = pid, .cpid = job * 100 + level, .plv = level, .pjob = job};
}

TEST(MedalCurves, AuraLevelsFollowTheLevelCurve) {
    std::vector<Whole> ends;
    for (int level = 1; level <= highestAuraLevel; ++level)
        ends.push_back(auraExpToFinish(level));
    // These are running totals: reaching one finishes that level. Experience 3 is thus still level
    // 2, 4 is level 3, and 389 opens level 10, where it stays.
    EXPECT_THAT(ends, testing::ElementsAre(1, 4, 12, 29, 59, 106, 174, 267, 389, 544));
    const struct {
        Whole bexp;
        int level;
    } levels[] = {{0, 1}, {1, 2}, {3, 2}, {4, 3}, {389, 10}, {100000, 10}};
    for (const auto& [bexp, level] : levels)
        EXPECT_EQ(auraLevelOf(bexp), level) << bexp;
}

TEST_F(MedalRules, BarsShowTheShareOfTheLevelDone) {
    cfg.cfg_pet.put(103, {.pid = 103, .plv = 3, .minexp = 100, .maxexp = 300});
    // Level 2 runs from 1 to 4, so experience 2 is 1 of 3. Without an aura the span is 0 and the
    // percentage must not divide by it; negative experience counts as none, and the highest level
    // is full even at 0.
    const struct {
        MedalRecord shown;
        Whole gained, span;
        double percent;
        bool atMost;
    } auras[] = {
        {{.blv = 2, .bexp = 2}, 1, 3, 100.0 / 3, false},
        {{.blv = 0, .bexp = 5}, 0, 0, 0, false},
        {{.blv = 1, .bexp = -4}, 0, 1, 0, false},
        {{.blv = highestAuraLevel, .bexp = 0}, 0, 0, 100, true},
    };
    for (const auto& [shown, gained, span, percent, atMost] : auras) {
        const ExpProgress progress = auraProgress(shown);
        EXPECT_EQ(progress.gained, gained) << shown.blv;
        EXPECT_EQ(progress.span, span) << shown.blv;
        EXPECT_DOUBLE_EQ(progress.percent, percent) << shown.blv;
        EXPECT_EQ(progress.atMost, atMost) << shown.blv;
    }

    MedalRecord third = medal(1, 3);
    // The row runs from 100 to 300, so 250 is 150 of 200.
    third.exp = 250;
    const ExpProgress medalBar = medalProgress(cfg, third);
    EXPECT_EQ(medalBar.gained, 150);
    EXPECT_EQ(medalBar.span, 200);
    EXPECT_DOUBLE_EQ(medalBar.percent, 75);
    EXPECT_TRUE(medalProgress(cfg, medal(1, highestMedalLevel)).atMost);
    EXPECT_EQ(medalProgress(cfg, medal(1, 2)).percent, 0) << "a template that the tables lack";
}

TEST(MedalTexts, AuraAmountsAndFodderIds) {
    // A rate counts hundredths of a percent and is multiplied by the last argument: 150 three
    // times is 4.5%.
    const AuraRow plain{.type = static_cast<int>(PropsType::VALUE)};
    const AuraRow rate{.type = static_cast<int>(PropsType::RATE)};
    EXPECT_EQ(auraAmount(plain, 30, 1), "+30");
    EXPECT_EQ(auraAmount(rate, 150, 1), "+1.5%");
    EXPECT_EQ(auraAmount(rate, 150, 3), "+4.5%");
    EXPECT_EQ(pettostring({medal(12, 1), medal(15, 1), medal(20, 1)}), "12,15,20");
}

} // namespace
} // namespace kestrel
