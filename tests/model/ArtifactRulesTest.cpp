/*
 * Checks how artifacts gain levels, what devouring others costs and which equipment prestige can
 * forge. The level tests need only an equipment record, while prices and offers also look up
 * templates, so those tests fill a ConfigData by hand. Expected values are written out as numbers
 * or products, so that a changed rule shows which factor moved.
 */
#include "model/ArtifactRules.h"
#include "model/ConfigData.h"
#include "model/EquipRules.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

// advp selects the attribute or pair of attributes, advlv is the stored level and advexp the
// gathered experience.
EquipRecord artifact(int advp, int advlv, Whole advexp = 0) {
    return {.advp = advp, .advlv = advlv, .advexp = advexp};
}

TEST(ArtifactRules, LevelsFollowTheCurveAndTwoAttributesNeedTwiceAsMuch) {
    constexpr int single = 52, twin = 14052;
    const struct {
        int level;
        // A level includes its start and excludes its end, which is the next level's start. Level
        // 3 runs from 4 to 12, so 4 and 11 both belong to it; with two attributes it runs from 8
        // to 24, and 23 still belongs.
        Whole start, end;
    } curve[] = {{1, 0, 1}, {2, 1, 4}, {3, 4, 12}, {4, 12, 29}, {5, 29, 59}, {10, 389, 544}};
    for (const auto& [level, start, end] : curve) {
        EXPECT_EQ(artifactLevelEnd(level), end) << level;
        const ArtifactLevelSpan one = artifactLevelSpan(artifact(single, level));
        EXPECT_EQ(one.start, start) << level;
        EXPECT_EQ(one.end, end) << level;
        const ArtifactLevelSpan two = artifactLevelSpan(artifact(twin, level));
        EXPECT_EQ(two.start, 2 * start) << level;
        EXPECT_EQ(two.end, 2 * end) << level;
        // The stored level is 0 here, so the answer can come only from the experience.
        EXPECT_EQ(artifactLevelAt(artifact(single, 0, start)), level);
        EXPECT_EQ(artifactLevelAt(artifact(single, 0, end - 1)), level);
        EXPECT_EQ(artifactLevelAt(artifact(twin, 0, 2 * end - 1)), level);
    }
    // A record that a reply has garbled stays within reach of whole numbers.
    EXPECT_EQ(artifactLevelSpan(artifact(single, -3)).end, 1);
    EXPECT_GT(artifactLevelSpan(artifact(single, 2'000'000'000)).end, 0);
}

TEST(ArtifactRules, ADevourCostsItsExperienceTimesTheArtifactsLevelRoundedDown) {
    ConfigData cfg;
    // Adds a template of the given level and returns a record that points to it by ceid.
    const auto withLevel = [&cfg](int ceid, int lv) {
        EquipRow row;
        row.lv = lv;
        cfg.cfg_equip.put(ceid, row);
        return EquipRecord{.ceid = ceid, .advp = 52};
    };
    const std::vector<EquipRecord> fodder{artifact(52, 1, 0), artifact(52, 2, 4), artifact(53, 3, 10)};
    // The records hold 0 + 4 + 10 = 14 experience, and devouring the three of them yields 3 more
    // than that.
    EXPECT_EQ(devourExperience(fodder), 17);
    // Level 27 counts as 25, so the price is 17 × 5000 × 25 = 2125000. Level 4 counts as 1, which
    // keeps the price from falling to nothing, and so does a missing template.
    EXPECT_EQ(devourPrice(cfg, withLevel(1, 27), 17), 17 * 5000 * 25);
    EXPECT_EQ(devourPrice(cfg, withLevel(2, 4), 3), 3 * 5000);
    EXPECT_EQ(devourPrice(cfg, withLevel(3, 33), 0), 0);
    EXPECT_EQ(devourPrice(cfg, {.ceid = 404}, 3), 3 * 5000) << "a template that the tables lack";
}

TEST(ArtifactRules, PrestigeForgesTheBestOrangeOfEachTypeThatTheHeroMayWear) {
    ConfigData cfg;
    const auto add = [&cfg](int eid, int etype, int lv, int job, int star = Quality::orange, int ismain = 0) {
        EquipRow row;
        row.eid = eid;
        row.etype = etype;
        row.lv = lv;
        row.ejob = job;
        row.star = star;
        row.ismain = ismain;
        cfg.cfg_equip.put(eid, row);
    };
    // For a warrior at 36, weapon 5 is too high and weapon 4 is a mage's. Weapons 2 and 3 tie at
    // level 30, and the first is kept. Ring 7 has the higher level but is purple, so ring 6 is
    // offered. Helmet 8 is orange and wearable, yet its ismain value keeps it out.
    add(1, EquipType::weapon, 20, JobId::warrior);
    add(2, EquipType::weapon, 30, JobId::warrior);
    add(3, EquipType::weapon, 30, JobId::warrior);
    add(4, EquipType::weapon, 35, JobId::mage);
    add(5, EquipType::weapon, 40, JobId::warrior);
    add(6, EquipType::ring, 25, JobId::any);
    add(7, EquipType::ring, 30, JobId::any, Quality::purple);
    add(8, EquipType::helmet, 30, JobId::warrior, Quality::orange, 3);

    const auto offered = [&cfg](int level, int job) {
        std::vector<int> eids;
        for (const EquipRow* row : specialForgeOffer(cfg, level, job))
            eids.push_back(row->eid);
        return eids;
    };
    EXPECT_EQ(offered(36, JobId::warrior), (std::vector{2, 6}));
    EXPECT_EQ(offered(36, JobId::mage), (std::vector{4, 6}));
    EXPECT_EQ(offered(40, JobId::warrior), (std::vector{5, 6}));
    EXPECT_EQ(offered(19, JobId::warrior), std::vector<int>{});

    EXPECT_EQ(specialArtifactCode(EquipType::weapon, ArtifactKind::special), Props::DRAIN_HP);
    EXPECT_EQ(specialArtifactCode(EquipType::bracer, ArtifactKind::doubleAttribute), 13057);
    EXPECT_EQ(specialArtifactCode(EquipType::clothes, ArtifactKind::doubleAttribute), 33046);
    // An equipment type without a special code gives 0 instead of failing.
    EXPECT_EQ(specialArtifactCode(9, ArtifactKind::special), 0);
    EXPECT_EQ(specialForgePrice(ArtifactKind::special), 2000);
    EXPECT_EQ(specialForgePrice(ArtifactKind::doubleAttribute), 10000);
    // Levels go down to a multiple of five, but never below 1.
    EXPECT_EQ(equipLevelRoundedDown(33), 30);
    EXPECT_EQ(equipLevelRoundedDown(4), 1);
}

} // namespace
} // namespace kestrel
