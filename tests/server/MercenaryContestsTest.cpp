/*
 * Exercises two contests fought with mercenaries: a ranking war against other players, and daily
 * trials that open by weekday. Requests go through a test realm whose clock is moved by whole
 * days, because challenges, rewards, wins and borrowed helpers are all counted per day. Much of
 * the state is brought up to date when the player asks for it, so the tests move the clock first
 * and then send a request. Battles are checked through their results, the lists they change and
 * the logs they leave.
 */
#include "model/PlayerRecords.h"
#include "model/battle/BattleUnit.h"
#include "server/game/Friendships.h"
#include "server/game/Mercenaries.h"
#include "server/game/Population.h"
#include "tests/server/TestRealm.h"

#include <algorithm>

namespace kestrel::server {
namespace {

constexpr Whole purse = 1000;
constexpr int firstStage = 101, secondTrialsStage = 201;

TEST(MercenaryWar, AWinFromBelowTakesTheRankAndCostsAChallenge) {
    TestRealm realm;
    realm.set("ulv", 39);
    EXPECT_TRUE(realm.refuses("getPetWars"));

    realm.setUpChampion();
    const Value before = realm.ask("getPetWars");
    // The rank is read before the fight, as a win moves the player. A lower index is a better
    // rank, so the target has to be below this number.
    const Whole ownRank = before[3]["index"].whole();
    const Value target = before[2][1];
    EXPECT_LT(target["index"].whole(), ownRank);
    EXPECT_GT(target["petzhanli"].whole(), 0);
    EXPECT_EQ(before[3]["times"].integer(), 5);

    EXPECT_EQ(realm.fight("PetWars", target["uid"].whole()).resultData.result, BattleResult::win);
    const Value after = realm.ask("getPetWars")[3];
    // The winner takes exactly the loser's index, and the five challenges of the day fall to four.
    EXPECT_EQ(after["index"].whole(), target["index"].whole());
    EXPECT_EQ(after["times"].integer(), 4);
    const Value top = realm.ask("getPetWarsRank")[2];
    EXPECT_EQ(top.size(), 20);
    EXPECT_TRUE(isComputerPlayer(top[1]["uid"].whole()));

    EXPECT_TRUE(realm.refuses("PetWars", realm.player().uid));
    EXPECT_TRUE(realm.refuses("PetWars", 999'999));
}

TEST(MercenaryWar, ChallengesAndScoutingCostDiamondsAndTheLineUpSwapsNeighbours) {
    TestRealm realm;
    realm.setUpChampion();
    const Whole rival = realm.ask("getPetWars")[2][1]["uid"].whole();
    // Item 2 is the diamonds. With none left, both paid requests have to be refused before the
    // purse is filled.
    realm.set("item:2", 0);
    EXPECT_TRUE(realm.refuses("buyPetTimes"));
    EXPECT_TRUE(realm.refuses("LookOtherPet", rival));

    realm.set("item:2", purse);
    EXPECT_EQ(realm.ask("buyPetTimes")[2]["times"].integer(), 6);
    const Value scouted = realm.ask("LookOtherPet", rival)[2];
    EXPECT_GE(scouted["mainp1"].integer(), JobId::warrior);
    EXPECT_GT(scouted["zhanli1"].whole(), 0);
    // One extra challenge and one look at a rival cost 30 together, leaving 970 of 1000. The
    // refused attempts before must not have charged anything.
    EXPECT_EQ(owned(realm.player(), ItemId::diamonds), purse - 20 - 10);

    // Position 2 changes places with position 3: the mage moves up and the leader down. That is
    // why 3, which has nobody after it, is refused below, as is 0.
    EXPECT_EQ(realm.ask("changePet", 2)[2]["pet2"].whole(), mercenaryId(JobId::mage));
    EXPECT_EQ(realm.ask("LookMyPet")[2]["pet3"].whole(), mercenaryId(JobId::leader));
    EXPECT_TRUE(realm.refuses("changePet", 0));
    EXPECT_TRUE(realm.refuses("changePet", 3));
}

TEST(MercenaryWar, ADefenceAgainstARealPlayerIsKeptInHisLog) {
    TestRealm realm;
    realm.setUpChampion();
    realm.server.set("rival", "ujob", JobId::mage);
    realm.server.set("rival", "ulv", 40);
    // The rival's own visit enters him into the ranking, so it must come before the champion's.
    realm.server.ask("rival", "getPetWars", {});
    const Whole rival = realm.server.player("rival").uid;
    // The rival joined first, so he stands just above the champion.
    realm.ask("getPetWars");
    const Value fight = realm.ask("PetWars", rival);
    ASSERT_EQ(fight.status(), 1) << fight.dump();
    const Value log = Value(realm.server.ask("rival", "getPetHistoryList", {}))[2];
    ASSERT_EQ(log.size(), 1);
    // The defender's log names the attacker, and its logid is the key with which the defender can
    // ask for the replay.
    EXPECT_EQ(log[1]["puid"].whole(), realm.player().uid);
    EXPECT_EQ(Value(realm.server.ask("rival", "petWarReplay", {Json(log[1]["logid"].whole())}))[1].integer(),
              1);
}

TEST(MercenaryWar, TheMailBringsTheRewardOfTheRankOnceADay) {
    TestRealm realm;
    realm.set("ulv", 40);
    // The rewards are noted on the first day to be compared with the mail of the next: entry 1 is
    // the medal token, entry 2 the gold.
    const Value awards = realm.ask("getPetWars")[3]["awards"];
    EXPECT_EQ(awards[1]["itemid"].integer(), ItemId::medalToken);
    // Other mail, such as that of a title, is not the war's.
    const auto warMails = [&realm] {
        std::vector<Value> found;
        for (const Value& mail : realm.ask("getMail")[2].list())
            if (mail["mcontent"].text().find("Mercenary War") != std::string::npos)
                found.push_back(mail);
        return found;
    };
    EXPECT_THAT(warMails(), testing::IsEmpty());

    realm.clock.advance(secondsPerDay);
    // Two visits on the same new day must still yield a single mail.
    realm.ask("getPetWars");
    realm.ask("getPetWars");
    const std::vector<Value> mails = warMails();
    ASSERT_EQ(mails.size(), 1U);
    EXPECT_EQ(mails[0]["itemid"].integer(), ItemId::medalToken);
    EXPECT_EQ(mails[0]["count"].whole(), awards[1]["count"].whole());
    EXPECT_EQ(mails[0]["ucoin"].whole(), awards[2]["count"].whole());
}

TEST(MercenaryWar, ComputerPlayersNearTheRankChallengeNowAndThen) {
    TestRealm realm;
    realm.setUpChampion();
    // The first visit only enters the player; a day must pass before the next one can add between
    // one and three challenges.
    realm.ask("getPetWars");
    EXPECT_EQ(realm.ask("getPetHistoryList")[2].size(), 0) << "a first visit finds no challenges yet";

    realm.clock.advance(secondsPerDay);
    realm.ask("getPetWars");
    const Value log = realm.ask("getPetHistoryList")[2];
    ASSERT_GE(log.size(), 1);
    EXPECT_LE(log.size(), 3);
    EXPECT_TRUE(isComputerPlayer(log[1]["puid"].whole()));
    EXPECT_EQ(realm.ask("petWarReplay", log[1]["logid"].whole()).status(), 1);
}

// Counts the player's side in the first stage of a battle, which must have at least one stage.
// Comparing two counts shows whether a helper joined.
int playersUnits(const FightingData& fight) {
    return static_cast<int>(std::ranges::count_if(
        fight.stages.front().roleList, [](const BattleUnit& unit) { return unit.isPlayerSide(); }));
}

TEST(Trials, ATrialOpensOnItsWeekdaysAndSundayAndPaysForTwoWinsADay) {
    TestRealm realm;
    realm.setUpChampion();
    // The realm's clock starts on a Monday.
    EXPECT_EQ(realm.ask("udailyinfo")[2].integer(), 2);
    EXPECT_TRUE(realm.refuses("dailyAct", secondTrialsStage));
    EXPECT_TRUE(realm.refuses("dailyAct", 199));

    for (int win = 0; win < 2; ++win)
        EXPECT_EQ(realm.fight("dailyAct", firstStage).resultData.result, BattleResult::win);
    // Each of the two wins pays the stage's gift once, and no wins are left for the day, so a
    // third battle is refused.
    EXPECT_EQ(realm.player().items[ItemId::mountStone], 2 * tables().cfg_daily.at(firstStage).gift);
    EXPECT_EQ(realm.ask("udailyinfo")[3].integer(), 0);
    EXPECT_TRUE(realm.refuses("dailyAct", firstStage));

    realm.clock.advance(secondsPerDay);
    EXPECT_TRUE(realm.refuses("dailyAct", firstStage));
    EXPECT_EQ(realm.fight("dailyAct", secondTrialsStage).resultData.result, BattleResult::win);
    // One day after Monday plus five more makes Sunday. The weekday number counts from Sunday as
    // 1, which is why Monday gave 2 above.
    realm.clock.advance(5 * secondsPerDay);
    EXPECT_EQ(realm.ask("udailyinfo")[2].integer(), 1);
    for (const int stage : {firstStage, secondTrialsStage, 301})
        EXPECT_EQ(realm.ask("dailyAct", stage).status(), 1) << stage;
}

TEST(Trials, AHelperFightsInTheNextBattleOfHisTrialAndOnlyOnceADay) {
    TestRealm realm;
    realm.setUpChampion();
    const Value helpers = realm.ask("dailyFriendList", 1)[2];
    ASSERT_GT(helpers.size(), 0);
    const Whole helper = helpers[1]["info"]["uid"].whole();
    EXPECT_GT(helpers[1]["zhanli"].whole(), 0);
    // The helper was offered for trial 1, so a stage of the second trial is refused, as is an
    // unknown uid.
    EXPECT_TRUE(realm.refuses("friendHelp", helper, 1, secondTrialsStage));
    EXPECT_TRUE(realm.refuses("friendHelp", 999'999, 1, firstStage));

    // The battle without help gives the number to compare with, fought on the same stage so that
    // only the helper can make the difference.
    const int alone = playersUnits(realm.fight("dailyAct", firstStage));
    EXPECT_EQ(realm.ask("friendHelp", helper, 1, firstStage).status(), 1);
    EXPECT_EQ(playersUnits(realm.fight("dailyAct", firstStage)), alone + 1);
    for (const Value& offered : realm.ask("dailyFriendList", 1)[2].list())
        EXPECT_NE(offered["info"]["uid"].whole(), helper);
    EXPECT_TRUE(realm.refuses("friendHelp", helper, 1, firstStage));
}

TEST(Trials, FriendsWithAMercenaryOfTheTrialsJobAreTheHelpersOffered) {
    TestRealm realm;
    realm.setUpChampion();
    Whole friendUid = 0;
    realm.server.act(TestRealm::account, [&friendUid](Call& call) {
        for (const Portrait& rival : rivals(call))
            if (call.store.open<Player>(rival.uid).mercenaries.contains(1)) {
                friendUid = rival.uid;
                befriend(call, call.player.uid, rival.uid);
                // Stops after one friend, because the test expects exactly one helper in the list.
                return;
            }
    });
    ASSERT_NE(friendUid, 0);
    const Value helpers = realm.ask("dailyFriendList", 1)[2];
    ASSERT_EQ(helpers.size(), 1) << "a friend who can help comes before strangers";
    EXPECT_EQ(helpers[1]["info"]["uid"].whole(), friendUid);
}

TEST(Trials, ComputerPlayersBorrowTheMercenaryAtMostTwiceADay) {
    TestRealm realm;
    realm.set("ulv", 60);
    int helps = 0;
    // The clock moves only after the body, so both requests of a round fall on the same day: the
    // first may add up to two entries, the second none.
    for (int day = 0; day < 7; ++day, realm.clock.advance(secondsPerDay)) {
        const int before = helps;
        helps = realm.ask("getHelpInfo")[2].size();
        EXPECT_LE(helps, before + 2);
        EXPECT_EQ(realm.ask("getHelpInfo")[2].size(), helps) << "once a day";
    }
    // A single day may pass without any borrowing, so only the total of the seven days has to be
    // above zero.
    ASSERT_GT(helps, 0);
    const Value newest = realm.ask("getHelpInfo")[2][1];
    EXPECT_FALSE(newest["name"].text().empty());
    EXPECT_TRUE(tables().cfg_daily.contains(newest["mid"].integer()));
}

} // namespace
} // namespace kestrel::server
