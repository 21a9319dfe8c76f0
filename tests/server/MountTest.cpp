/*
 * Checks the steps by which a mount rises through stars and stages, and what each attempt costs in
 * stones and diamonds. Since an attempt may fail by chance, the tests fill the blessing to its
 * maximum first when they need a certain success.
 */
#include "model/MountSteps.h"
#include "tests/server/TestRealm.h"

#include <gmock/gmock.h>

namespace kestrel::server {
namespace {

// Writes stage, star and luck together, as the maximum luck depends on the row of that stage and
// star. The row must exist, or the lookup throws.
void fullBlessing(TestRealm& realm, int stage, int star) {
    const int luck = tables().cfg_horse.at(MountRecord{.hlv = stage, .star = star}.key()).maxluck;
    realm.server.edit(TestRealm::account, [=](Player& player) {
        player.mountStage = stage;
        player.mountStar = star;
        player.mountLuck = luck;
    });
}

TEST(ServerMount, AFullBlessingStepsThroughTheStarsToTheNextStage) {
    TestRealm realm;
    realm.set("ulv", 20);
    realm.set("item:14", 4);
    realm.set("ug", 100);

    fullBlessing(realm, 3, 0);
    const Value star = realm.ask("upHorse", 0);
    EXPECT_EQ(star[2].integer(), static_cast<int>(MountAttempt::Outcome::advanced));
    EXPECT_EQ(star[3].integer(), 3);
    EXPECT_EQ(star[6].integer(), 3) << "stones spent";
    EXPECT_EQ(star[7].integer(), 1) << "the new star";

    // One stone is left of four, and this step needs three. With 0 as argument the request is
    // refused; with 1 the two missing stones are bought, which uses up all 100 diamonds.
    fullBlessing(realm, 3, 1);
    EXPECT_TRUE(realm.refuses("upHorse", 0)) << "one stone of three, and nothing bought";
    const Value stage = realm.ask("upHorse", 1);
    EXPECT_EQ(stage[3].integer(), 4);
    EXPECT_EQ(stage[5].integer(), 2 * mountStoneDiamonds);
    EXPECT_EQ(stage[7].integer(), 0);
    EXPECT_EQ(realm.player().ug, 0);
    EXPECT_EQ(realm.player().mountLuck, 0);
    EXPECT_EQ(realm.player().items[ItemId::mountStone], 0);
}

TEST(ServerMount, AFailedAttemptRaisesTheBlessingAndTheLastStageHasNoNextStep) {
    TestRealm realm;
    realm.set("ulv", 20);
    realm.set("item:14", 10);
    const Value blessed = realm.ask("upHorse", 0);
    EXPECT_EQ(blessed[2].integer(), static_cast<int>(MountAttempt::Outcome::blessed))
        << "no blessing, no luck";
    EXPECT_EQ(blessed[3].integer(), tables().cfg_horse.at(10).gain);
    EXPECT_EQ(realm.player().items[ItemId::mountStone], 9);

    fullBlessing(realm, lastMountStage, 0);
    EXPECT_TRUE(realm.refuses("upHorse", 1));
    realm.set("ulv", 4);
    // Nine stones and a full blessing are at hand, so only the level of 4 can cause this refusal.
    fullBlessing(realm, 1, 0);
    EXPECT_TRUE(realm.refuses("upHorse", 1));
}

} // namespace
} // namespace kestrel::server
