/*
 * Follows two timed events, the week's prayers and the day's magpies, through progress, claims and
 * the start of a new round. Both tests of progress read an info command before and after they act,
 * and move the clock by hand to reach the moments that count. The realm starts on Monday at noon,
 * and the expected numbers are worked out from that.
 */
#include "model/MagpieRules.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

constexpr double oneHour = 3600;
constexpr double oneDay = 24 * oneHour;
// From Monday noon to Sunday 22:00.
constexpr double untilPrayersEnd = 6 * oneDay + 10 * oneHour;

TEST(PrayerStages, TheWeeksPrayersReachTheStagesThatAreClaimedInTurn) {
    TestRealm realm;
    realm.set("ulv", 30);
    realm.set("ug", 100'000);
    EXPECT_EQ(realm.ask("Act4Info")[3].integer(), 0);
    EXPECT_EQ(realm.ask("Act4Info")[5].size(), 6);
    EXPECT_TRUE(realm.refuses("getAct4Reward"));

    for (int prayer = 0; prayer < 5; ++prayer)
        realm.ask("randpet");
    Value info = realm.ask("Act4Info");
    // Index 3 is the stage reached and index 4 the stages claimed. Five prayers reach stage 2, so
    // two claims succeed and the third is refused.
    EXPECT_EQ(info[3].integer(), 2);
    const Whole gold = realm.player().ucoin;
    const Value claim = realm.ask("getAct4Reward");
    ASSERT_EQ(claim.status(), 1);
    EXPECT_EQ(realm.player().ucoin, gold + claim[2][1]["count"].whole());
    EXPECT_EQ(realm.ask("getAct4Reward").status(), 1);
    EXPECT_TRUE(realm.refuses("getAct4Reward"));
    EXPECT_EQ(realm.ask("Act4Info")[4].integer(), 2);

    // Ten prayers at once count ten; after the round's end none count, and a new round starts afresh.
    realm.ask("randpetTen");
    EXPECT_EQ(realm.ask("Act4Info")[3].integer(), 3);
    realm.clock.jumpWall(untilPrayersEnd);
    realm.ask("randpetTen");
    EXPECT_EQ(realm.ask("Act4Info")[3].integer(), 3);
    // Eight hours after Sunday 22:00 it is Monday 06:00, when the new round opens.
    realm.clock.jumpWall(8 * oneHour);
    EXPECT_EQ(realm.ask("Act4Info")[3].integer(), 0);
    EXPECT_EQ(realm.ask("Act4Info")[4].integer(), 0);
}

Value ownMagpies(TestRealm& realm) {
    return realm.ask("Act14Info")[2];
}

TEST(Magpies, TheyComeEveryHalfHourAndTheRealmsReleasesGrowWithTheDay) {
    TestRealm realm;
    realm.set("ulv", magpie::releaseLevel - 1);
    // Noon is six hours into the day.
    Value own = ownMagpies(realm);
    // One at the start of the day and one for each of the 12 half hours since 06:00 make 13. The
    // next is 30 minutes away, and the day has 18 hours left.
    EXPECT_EQ(own["xique"].whole(), 13);
    EXPECT_EQ(own["cost"].whole(), 30);
    EXPECT_EQ(own["time"].whole(), 18 * oneHour);
    EXPECT_EQ(realm.ask("Act14Fly").status(), 0);

    realm.set("ulv", magpie::releaseLevel);
    const Whole before = own["allfly"].whole();
    const Value released = realm.ask("Act14Fly");
    ASSERT_EQ(released.status(), 1);
    EXPECT_EQ(released[2]["allfly"].whole(), before + 1);
    own = ownMagpies(realm);
    EXPECT_EQ(own["xique"].whole(), 12);
    EXPECT_EQ(own["fly"].whole(), 1);

    realm.clock.advance(20 * 60);
    own = ownMagpies(realm);
    EXPECT_EQ(own["cost"].whole(), 10);
    realm.clock.advance(10 * 60);
    own = ownMagpies(realm);
    // The release left 12, and the half hour now complete brings one more.
    EXPECT_EQ(own["xique"].whole(), 13);
    // Strictly more than the player's own release adds, so the realm's count also grew with the
    // time.
    EXPECT_GT(own["allfly"].whole(), before + 1);
}

TEST(Magpies, EachStageTheRealmReachesIsClaimedOnceAndTheDayStartsAfresh) {
    TestRealm realm;
    const Value own = ownMagpies(realm);
    const int reached = own["gift"].integer();
    ASSERT_EQ(reached, magpie::stagesReachedBy(own["allfly"].whole()));
    // Without a stage reached the loop would claim nothing and prove nothing.
    ASSERT_GT(reached, 0);
    for (int stage = 0; stage < reached; ++stage) {
        const Value claim = realm.ask("getAct14award");
        ASSERT_EQ(claim.status(), 1);
        EXPECT_EQ(claim[2]["itemid"].integer(), magpie::stages[stage].reward.itemid);
    }
    EXPECT_TRUE(realm.refuses("getAct14award"));

    realm.clock.jumpWall(oneDay);
    EXPECT_EQ(ownMagpies(realm)["step"].integer(), 0);
    EXPECT_EQ(ownMagpies(realm)["fly"].integer(), 0);
}

TEST(Magpies, TheLastMagpieIsReleasedAndNoMore) {
    TestRealm realm;
    realm.set("ulv", 30);
    // Back to 06:00, the very start of the day, when just one magpie has come.
    realm.clock.jumpWall(-6 * oneHour);
    EXPECT_EQ(ownMagpies(realm)["xique"].whole(), 1);
    EXPECT_EQ(realm.ask("Act14Fly").status(), 1);
    EXPECT_TRUE(realm.refuses("Act14Fly"));
}

} // namespace
} // namespace kestrel::server
