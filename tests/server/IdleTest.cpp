#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

int total(const Value& counts) {
    int sum = 0;
    for (const Value& count : counts.list())
        sum += count.integer();
    return sum;
}

TEST(Idle, EachPrizeIsExactlyWhatThePlayerGains) {
    TestRealm realm;
    realm.setUpHero(12, Quality::blue);
    realm.set("umid", 10);
    realm.set("bag", 3);
    for (int battle = 0; battle < 40; ++battle) {
        const Player before = realm.player();
        const FightingData fight = realm.fight("pve", 10);
        const BattlePrize& prize = fight.resultData.prize;
        const Player after = realm.player();
        EXPECT_EQ(after.uexp - before.uexp, prize.exp);
        EXPECT_EQ(after.ucoin - before.ucoin, prize.coin);
        EXPECT_EQ(owned(after, ItemId::strengtheningStone) - owned(before, ItemId::strengtheningStone),
                  prize.jinghua);
        EXPECT_EQ(after.unwornPieces() - before.unwornPieces(),
                  std::ranges::count(prize.equip, EquipDrop::Kind::kept, &EquipDrop::kind));
        realm.clock.advance(fight.maxFightingTime);
    }
    EXPECT_EQ(realm.player().unwornPieces(), 3);
}

TEST(Idle, TheNextBattleWaitsForTheLastButNotForAClockSetBack) {
    TestRealm realm;
    realm.clock.advance(realm.fight("pve", 1).maxFightingTime - 1);
    EXPECT_TRUE(realm.refuses("pve", 1));
    realm.clock.advance(1);
    EXPECT_EQ(realm.ask("pve", 99)[2]["nowmid"].integer(), 1) << "map 99 is not open";
    realm.clock.jumpWall(-3 * secondsPerHour);
    EXPECT_EQ(realm.ask("pve", 1)[2]["type"].text(), "pve");
}

TEST(Idle, TimeAwayIsReportedOnceAndCappedAtADay) {
    for (const auto& [away, paid] : {std::pair(8, 8), {100, 24}}) {
        TestRealm realm;
        realm.setUpHero(5, Quality::green);
        realm.clock.advance(realm.fight("pve", 1).maxFightingTime + away * 3600);
        const Player before = realm.player();
        const Value report = realm.ask("pve", 1)[2]["log"];
        const Player after = realm.player();

        EXPECT_EQ(report["offlinetime"].whole(), paid * secondsPerHour);
        EXPECT_GT(report["win"].integer(), 100 * paid);
        EXPECT_EQ(report["addexp"].whole(), after.uexp - before.uexp);
        EXPECT_EQ(report["addcoin"].whole(), after.ucoin - before.ucoin);
        EXPECT_EQ(report["newlv"].integer(), after.ulv);
        EXPECT_EQ(report["equips"].size(), before.bagRoom());
        EXPECT_EQ(total(report["dropequip"]) - total(report["sellequip"]), before.bagRoom());
        EXPECT_EQ(report["sellequip"][5].integer(), 0) << "a full bag keeps the best";
        EXPECT_EQ(realm.ask("pve", 1)[2]["type"].text(), "pve");
    }
}

TEST(Idle, TheStonesOfAReportTravelInThePlayerRecordUntilTheNextLogin) {
    TestRealm realm;
    realm.set("item:3", 5);
    const Whole gained = realm.ask("pvequick", 1)[2]["log"]["adds1"].whole();
    ASSERT_GT(gained, 2);
    EXPECT_EQ(realm.ask("getUinfo")[3]["s1"].whole(), gained);

    realm.server.act(realm.account, [](Call& call) { charge(call, ItemId::strengtheningStone, 7); });
    EXPECT_EQ(realm.ask("login")[3]["s1"].whole(), 0);
    EXPECT_EQ(realm.ask("getBag")[3][1]["count"].whole(), gained - 2);
}

TEST(Idle, TheSettingsSellColoursAndOtherJobsPiecesButNeverOrange) {
    TestRealm realm;
    realm.set("bag", 1000);
    realm.ask("setAutoSell", "1,0,1,0,1", 1, 0);
    EXPECT_EQ(realm.ask("getUinfo")[3]["sellstar2"].text(), "1,0,1,0");

    const Value report = realm.ask("pvequick", 1)[2]["log"];
    EXPECT_GT(report["equips"].size(), 0);
    EXPECT_EQ(report["sellequip"][5].integer(), 0);
    for (const EquipRecord& piece : report["equips"].listOf(EquipRecord::from))
        EXPECT_TRUE(piece.isOrangeEquip() || (piece.star % 2 == 1 && piece.ejob == JobId::warrior))
            << piece.ceid;
}

TEST(Idle, QuickBattlesGrowDearerAndComeBackAtSixInTheMorning) {
    TestRealm realm;
    realm.set("vip", 3);
    realm.set("ug", 49);
    for (const Whole left : {49, 39, 29}) {
        EXPECT_EQ(realm.ask("pvequick", 1)[2]["type"].text(), "pvequick");
        EXPECT_EQ(realm.player().ug, left);
    }
    EXPECT_EQ(realm.ask("pvequick", 1).dump(), "[0,2]");
    realm.set("vip", 0);
    realm.set("pvb", 0);

    realm.clock.advance(18 * secondsPerHour - 1);
    EXPECT_EQ(realm.ask("pvequick", 1).dump(), "[0,1]");
    realm.clock.advance(1);
    EXPECT_EQ(realm.player().pvb, dailyBossAttempts);
    EXPECT_TRUE(realm.ask("pvequick", 1).succeeded());
}

} // namespace
} // namespace kestrel::server
