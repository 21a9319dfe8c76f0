/*
 * Pins down the arithmetic and reply parsing for mounts: the gains of the next step, the stars of
 * a stage, the run interval and the outcome of an attempt. Records are built from a stage and a
 * star alone, so the expected numbers follow from those two and the arguments beside them. Gains
 * also read the fixture's cfg, while the other functions depend on their arguments only.
 */
#include "model/MountSteps.h"
#include "tests/model/ModelFixture.h"

namespace kestrel {
namespace {

using MountSteps = ModelFixture;

MountRecord mountAt(int stage, int star) {
    return {.hlv = stage, .star = star};
}

TEST_F(MountSteps, GainsOfTheNextStep) {
    const MountGains first = nextMountGains(cfg, 5, mountAt(1, 0), {});
    EXPECT_EQ(first.maxHp, 406);
    EXPECT_EQ(first.maxMp, 6);
    EXPECT_EQ(first.physicDef, 0);
    EXPECT_EQ(first.magicDef, 0);
    EXPECT_EQ(first.physicAttack, 10);
    EXPECT_EQ(first.magicAttack, 10);

    // The four steps of stage 5 carry growing shares that add up to the stage's 1262.
    const Whole hp[] = {197, 276, 355, 434};
    // Each share is 79 above the one before, so an even split of the total would fail here.
    for (int star = 0; star < 4; ++star)
        EXPECT_EQ(nextMountGains(cfg, 40, mountAt(5, star), {}).maxHp, hp[star]) << star;
    EXPECT_EQ(nextMountGains(cfg, 40, mountAt(5, 0), {}).physicAttack, 8);

    // A rate of 5000 adds half: 197 becomes 295.5, expected as 296.
    EXPECT_EQ(nextMountGains(cfg, 40, mountAt(5, 0), {{Props::HP_INC_RATE, 5000}}).maxHp, 296);
    EXPECT_EQ(nextMountGains(cfg, 40, mountAt(lastMountStage, 0), {}).maxHp, 0);
    EXPECT_EQ(nextMountGains(cfg, 40, mountAt(0, 0), {}).maxHp, 0);
}

TEST_F(MountSteps, StarsOfAStage) {
    const struct {
        int stage, star, shown, lit;
    } cases[] = {
        {1, 0, 0, 0}, {2, 0, 0, 0},  {3, 0, 1, 0},  {5, 2, 3, 2},
        {5, 9, 3, 3}, {4, -1, 2, 0}, {10, 0, 8, 8}, {14, 0, 8, 8},
    };
    // Shown stars follow stage - 2, held between 0 and 8. Star 9 at stage 5 lights just the 3
    // shown, and -1 lights none; stages 10 and 14 are fully lit even at star 0.
    for (const auto& [stage, star, shown, lit] : cases) {
        const MountStars stars = mountStars(mountAt(stage, star));
        EXPECT_EQ(stars.shown, shown) << stage << "/" << star;
        EXPECT_EQ(stars.lit, lit) << stage << "/" << star;
    }
}

TEST_F(MountSteps, RunsQuickenFromStageFive) {
    EXPECT_DOUBLE_EQ(mountRunInterval(1), 0.5);
    EXPECT_DOUBLE_EQ(mountRunInterval(4), 0.5);
    // From here the interval is 6 / (8 + stage), which gives 6/18 at stage 10.
    EXPECT_DOUBLE_EQ(mountRunInterval(5), 6.0 / 13);
    EXPECT_DOUBLE_EQ(mountRunInterval(6), 6.0 / 14);
    EXPECT_DOUBLE_EQ(mountRunInterval(10), 1.0 / 3);
}

TEST_F(MountSteps, RepliesOfAnAttempt) {
    // The second element selects the outcome and so the meaning of what follows: index 2 is the
    // stage here but the luck in a blessed reply.
    const std::optional<MountAttempt> advanced =
        MountAttempt::from(json(R"([1, "1", "4", "26|900", "0", "3", "1", "1"])"));
    ASSERT_TRUE(advanced);
    EXPECT_EQ(advanced->outcome, MountAttempt::Outcome::advanced);
    EXPECT_EQ(advanced->stage, 4);
    EXPECT_EQ(advanced->horseep, "26|900");
    EXPECT_EQ(advanced->stonesSpent, 3);
    EXPECT_EQ(advanced->star, 1);
    EXPECT_EQ(advanced->stonesReturned, 1);

    const std::optional<MountAttempt> blessed = MountAttempt::from(json(R"([1, 2, 35, 150, 0, 2])"));
    ASSERT_TRUE(blessed);
    EXPECT_EQ(blessed->outcome, MountAttempt::Outcome::blessed);
    EXPECT_EQ(blessed->luck, 35);
    EXPECT_EQ(blessed->diamondsSpent, 150);
    EXPECT_EQ(blessed->star, 2);

    EXPECT_FALSE(MountAttempt::from(json(R"([0, "Not today"])")));
    EXPECT_FALSE(MountAttempt::from(json(R"([1, 3, 35])")));
}

} // namespace
} // namespace kestrel
