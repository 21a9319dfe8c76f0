/*
 * Plays medal requests against a test realm and checks the replies together with the player record
 * they leave behind. Medals are planted directly through a server call and known afterwards by
 * their pid, which the requests then take as arguments. The cases cover feeding one medal with
 * others, the level caps, fodder that is refused, the order in which prayers are paid for, and
 * synthesis from fragments.
 */
#include "server/game/Medals.h"
#include "tests/server/TestRealm.h"

#include <gmock/gmock.h>

namespace kestrel::server {
namespace {

struct MedalRealm : TestRealm {
    MedalRealm() { set("ulv", 20); }
    // The medal reference is used only inside the server call, so the pid is copied out for later
    // requests. The optional change edits the record within that same call; an empty function is
    // skipped.
    Whole give(int cpid, int auraid = 0, const std::function<void(MedalRecord&)>& change = {}) {
        Whole pid = 0;
        server.act(account, [&](Call& call) {
            MedalRecord& medal = grantMedal(call, cpid, auraid);
            if (change)
                change(medal);
            pid = medal.pid;
        });
        return pid;
    }
};

TEST(ServerMedals, ADevourGrowsLevelAndAuraAndReturnsFragments) {
    MedalRealm realm;
    const Whole fed = realm.give(101, 101);
    const Whole iron = realm.give(202, 204), copper = realm.give(301), aura = realm.give(101, 105);
    const Value reply = realm.ask("uppetLv", fed, fmt::format("{},{},{}", iron, copper, aura));
    ASSERT_EQ(reply.status(), 1) << reply.dump();
    EXPECT_EQ(reply[2].integer(), 1) << "the iron medal's fragment";
    const MedalRecord grown = MedalRecord::from(reply[3]);
    // The sum is 60. All three fodder medals count here, whether or not they carry an aura.
    EXPECT_EQ(grown.exp, 30 + 20 / 2 + 10 + 10);
    EXPECT_EQ(grown.plv, 2);
    EXPECT_EQ(grown.cpid, 102);
    // Only the iron medal and the last one carry auras, so the two add 1 each; the copper medal
    // adds nothing.
    EXPECT_EQ(grown.bexp, 2) << "one more than each aura fodder's own";
    EXPECT_EQ(grown.blv, 2);
    EXPECT_THAT(realm.player().medals, testing::SizeIs(1));
    EXPECT_EQ(realm.player().items[ItemId::medalFragment], 1);
}

TEST(ServerMedals, AMedalStopsAtTheHighestLevels) {
    MedalRealm realm;
    const Whole fed = realm.give(107, 101, [](MedalRecord& medal) { medal.bexp = 500; });
    const Whole fodder = realm.give(107, 102, [](MedalRecord& medal) { medal.exp = 1'000'000; });
    const MedalRecord grown = MedalRecord::from(realm.ask("uppetLv", fed, std::to_string(fodder))[3]);
    EXPECT_EQ(grown.plv, highestMedalLevel);
    // Surplus experience is cut back to the start of the last level, not kept: a million fed in
    // still ends at the minimum of row 108.
    EXPECT_EQ(grown.exp, tables().cfg_pet.at(108).minexp);
    EXPECT_EQ(grown.blv, highestAuraLevel);
    EXPECT_EQ(grown.bexp, auraExpAtStart(highestAuraLevel));
}

TEST(ServerMedals, NoMedalEatsItselfOrAWornOrLockedOne) {
    MedalRealm realm;
    const Whole fed = realm.give(101);
    const Whole worn = realm.give(101, 0, [](MedalRecord& medal) {
        medal.partnerid = 102;
        medal.pettype = 1;
    });
    const Whole locked = realm.give(101, 0, [](MedalRecord& medal) { medal.islock = true; });
    const Whole spare = realm.give(101);
    for (const std::string& fodder :
         {std::to_string(fed), std::to_string(worn), std::to_string(locked),
          fmt::format("{},{}", spare, spare), std::string("1,2,3,4,5,6,7"), std::string("99")}) {
        EXPECT_TRUE(realm.refuses("uppetLv", fed, fodder)) << fodder;
    }
}

TEST(ServerMedals, PrayersPayWithTokensDiamondsOrTheFreeTurn) {
    MedalRealm realm;
    // One token and 600 diamonds: the token goes first, so the first prayer costs 0 diamonds and
    // the second 50.
    realm.set("item:54", 1);
    realm.set("ug", 600);
    const Value byToken = realm.ask("randpet");
    EXPECT_EQ(byToken[2].integer(), 0);
    EXPECT_EQ(byToken[7].integer(), 1);
    EXPECT_EQ(realm.ask("randpet")[2].integer(), 50);

    EXPECT_EQ(realm.ask("getpetHtime")[2].integer(), 0);
    const Value free = realm.ask("randpetH");
    EXPECT_EQ(free[2].integer(), 0);
    EXPECT_EQ(free[7].whole(), freeAdvancedPrayerWait);
    EXPECT_EQ(realm.ask("getpetHtime")[2].whole(), freeAdvancedPrayerWait);
    EXPECT_EQ(realm.ask("randpetH")[2].integer(), 280);
    // By now 600 - 50 - 280 = 270 diamonds are left, and the refused ten prayers must leave them
    // untouched.
    EXPECT_TRUE(realm.refuses("randpetTen"));
    EXPECT_EQ(realm.player().ug, 600 - 50 - 280);
}

TEST(ServerMedals, ASynthesisTakesTwentyFragmentsForAnAuraOfTheTable) {
    MedalRealm realm;
    realm.set("item:55", 25);
    // These run while 25 fragments are in stock, so the refusals come from the aura id and not
    // from a shortage.
    for (const int wrong : {106, 100, 401, 0})
        EXPECT_TRUE(realm.refuses("petHeCheng", wrong)) << wrong;
    const Value made = realm.ask("petHeCheng", 305);
    EXPECT_EQ(made[2].integer(), medalFragmentsPerSynthesis);
    const MedalRecord medal = realm.player().medals.at(made[4].whole());
    EXPECT_EQ(medal.auraid, 305);
    EXPECT_EQ(medal.pjob, JobId::mage);
    EXPECT_EQ(medal.blv, 1);
    EXPECT_TRUE(realm.refuses("petHeCheng", 305)) << "five fragments left";
}

} // namespace
} // namespace kestrel::server
