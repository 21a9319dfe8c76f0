/*
 * Plays club life against a whole practice server: each test builds a fresh ClubRealm, sends the
 * client's commands by name, moves the realm's clock and checks both the reply and what the player
 * then owns. ClubRealm adds a hero and diamonds to TestRealm, along with helpers that read the
 * club state anew on each call, so amounts are taken before and after a command and compared.
 * Lists in replies count from 1: the first entry of a reply's list [2] is [2][1]. Expected prices
 * and rewards come from the model's rules and tables where these have them, so the tests follow a
 * change of the tables.
 */
#include "model/ClubPosts.h"
#include "model/ClubRules.h"
#include "model/ForgeRules.h"
#include "model/PlayerRecords.h"
#include "server/game/Wallet.h"
#include "tests/server/Crowd.h"
#include "tests/server/TestRealm.h"

#include <fmt/format.h>

#include <set>

namespace kestrel::server {
namespace {

constexpr Whole ironOath = 101; // a computer players' club of level 3 that takes anyone

// A realm whose player is ready for club commands but belongs to no club. Its 1,000 "ug" are what
// item(ItemId::diamonds) reads, and the team battle test counts on that exact sum.
struct ClubRealm : TestRealm {
    ClubRealm() {
        setUpHero(30, Quality::blue);
        set("ug", 1000);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on
    // without a club and its later checks fail as well.
    void joinIronOath() { ASSERT_TRUE(ask("joinClub", ironOath).succeeded()); }
    // Entry [2] of the reply is the player's own membership and [3] the club. A player without a
    // club gets status 2 instead. Each call asks the server again, so a value to compare with must
    // be stored before the command under test.
    Value membership() { return ask("getMyClub", 0); }
    Whole clubExp() { return membership()[3]["exp"].whole(); }
    Whole item(int itemId) { return owned(player(), itemId); }
};

// The steps build on each other: the applicant is taken in before he can be promoted, and he is
// vice leader when the club is handed to him. The founder then holds the vice leader's post
// himself, which is why his next upMember is refused.
TEST(ClubMembers, AFoundedClubDrawsApplicantsWhomTheLeaderTakesAppointsAndHandsTheClubTo) {
    ClubRealm realm;
    ASSERT_TRUE(realm.ask("createClub", std::string("Ashen Oath")).succeeded());
    const Whole cid = realm.membership()[2]["cid"].whole();
    EXPECT_EQ(realm.ask("applyList")[2].size(), 0);
    // Two minutes take in the first application, due after one, and the check below wants exactly
    // one, so a much longer wait could bring more.
    realm.clock.advance(120);
    const Value applications = realm.ask("applyList");
    ASSERT_EQ(applications[2].size(), 1) << "a computer player asks a minute after the founding";
    const Whole applicant = applications[2][1]["uinfo"]["uid"].whole();

    ASSERT_TRUE(realm.ask("agreeClub", applicant).succeeded());
    EXPECT_TRUE(realm.refuses("agreeClub", applicant)) << "answered already";
    EXPECT_EQ(realm.ask("getClubMember", cid)[2].size(), 2);
    EXPECT_TRUE(realm.refuses("downMember", applicant, cid)) << "no vice leader yet";
    ASSERT_TRUE(realm.ask("upMember", applicant, cid).succeeded());
    ASSERT_TRUE(realm.ask("changeClub", applicant, cid).succeeded());
    EXPECT_EQ(realm.membership()[2]["state"].integer(), ClubPost::viceLeader);
    EXPECT_TRUE(realm.refuses("upMember", applicant, cid)) << "the leader is someone else now";

    // The founder leaves after the handover, as vice leader. Status 2 then shows that he has no
    // club.
    ASSERT_TRUE(realm.ask("exitClub", 0, cid).succeeded());
    EXPECT_EQ(realm.membership().status(), 2);
}

// What one club's leader writes and what its applicants send are read by every club command of the realm.
TEST(ClubMembers, ANoticeHasFortyCharactersAndAClubKeepsThirtyApplicationsWaiting) {
    // The loop below sends one application more than this, 0 to 30, so 31 players apply and
    // exactly one must be turned away.
    constexpr int applicationsKept = 30;
    ClubRealm realm;
    ASSERT_TRUE(realm.ask("createClub", std::string("Ashen Oath")).succeeded());
    const Whole cid = realm.membership()[2]["cid"].whole();
    std::string notice;
    for (int character = 0; character < 40; ++character)
        notice += "会";
    // The limit counts characters, not bytes: forty of these take 120 bytes in UTF-8 and still
    // pass, while one more plain letter makes 41 characters and is refused.
    EXPECT_TRUE(realm.ask("setClubNote", notice, cid).succeeded());
    EXPECT_TRUE(realm.refuses("setClubNote", notice + "a", cid));

    int applied = 0;
    for (int applicant = 0; applicant <= applicationsKept; ++applicant) {
        const std::string account = fmt::format("applicant {}", applicant);
        realm.server.set(account, "ujob", JobId::warrior);
        // A success adds 1 and a refusal 0, so the sum is the number of applications the club
        // accepted.
        applied += Value(realm.server.ask(account, "applyClub", {cid})).succeeded();
    }
    EXPECT_EQ(applied, applicationsKept);
    // The club that takes anyone admits him at once. His waiting application elsewhere goes with
    // that, which leaves 29 of the 30.
    EXPECT_EQ(Value(realm.server.ask("applicant 0", "joinClub", {ironOath})).status(), 1);
    EXPECT_EQ(realm.ask("applyList")[2].size(), applicationsKept - 1) << "withdrawn as he joined another";
}

// The player is a plain member of a computer players' club here, so what is refused is refused for
// his rank. Reading the applications is still allowed.
TEST(ClubMembers, OnlyTheLeadersChangeTheRuleAndExpel) {
    ClubRealm realm;
    realm.joinIronOath();
    EXPECT_TRUE(realm.refuses("openApply", 1));
    const Value members = realm.ask("getClubMember", ironOath)[2];
    const Whole someone = members[1]["uid"].whole();
    EXPECT_TRUE(realm.refuses("delMember", someone, ironOath));
    EXPECT_TRUE(realm.ask("applyList").succeeded()) << "a member may look; the client refuses him";
    EXPECT_GE(realm.ask("getClubRank", ironOath)[2].size(), 5);
}

// Entry [4] of a reply is the price paid, and [3] is a factor that Worship::clubExpEach is
// multiplied by to give the club's gain. The factor may differ from one worship to the next, so
// the gains are added up and compared with the club's experience once, after the third.
TEST(Worship, TwoAreFreeThenEachCostsFiveDiamondsUpToTheVipCap) {
    ClubRealm realm;
    realm.set("vip", 2);
    realm.joinIronOath();
    const Whole diamonds = realm.item(ItemId::diamonds);
    const Whole clubExp = realm.clubExp();
    Whole clubGain = 0;
    for (int worship = 1; worship <= 3; ++worship) {
        const Value reply = realm.ask("prayGod");
        ASSERT_TRUE(reply.succeeded()) << reply.dump();
        EXPECT_EQ(reply[4].whole(), worship <= 2 ? 0 : Worship::price);
        EXPECT_GT(reply[2].whole(), 0);
        clubGain += Worship::clubExpEach * reply[3].integer();
    }
    // Three worships cost a single price, because the first two were free.
    EXPECT_EQ(realm.item(ItemId::diamonds), diamonds - Worship::price);
    EXPECT_EQ(realm.clubExp(), clubExp + clubGain);
    EXPECT_EQ(realm.ask("prayInfo")[2]["prayTimes"].integer(), 3);
    // Three worships are done already, so the loop goes on with the fourth and ends on the last
    // that VIP 2 allows. The one after it must be refused.
    for (int worship = 4; worship <= worshipCap(2).worships; ++worship)
        ASSERT_TRUE(realm.ask("prayGod").succeeded());
    EXPECT_TRUE(realm.refuses("prayGod"));
}

TEST(Caravans, FiveTripsOfTwoHoursEachBringTheirRewardOnce) {
    ClubRealm realm;
    realm.joinIronOath();
    const Value unstarted = realm.ask("getCarInfo")[2];
    // A caravan that has not set out already shows more than a whole trip's time in ts. Only
    // startts, at 0, tells it from one that has finished a trip, and no reward may be claimed for
    // it.
    EXPECT_GT(unstarted["ts"].whole(), Caravan::tripSeconds);
    EXPECT_EQ(unstarted["startts"].whole(), 0);
    EXPECT_TRUE(realm.refuses("getCarReward"));

    ASSERT_TRUE(realm.ask("clubCar").succeeded());
    EXPECT_TRUE(realm.refuses("clubCar"));
    realm.clock.advance(Caravan::tripSeconds);
    const Value running = realm.ask("getCarInfo")[2];
    EXPECT_EQ(running["x"].integer(), 1);
    // Gold and club experience are read before the claim, so that the reward alone makes the
    // difference.
    const Whole gold = realm.item(ItemId::gold);
    const Whole clubExp = realm.clubExp();
    const Value reward = realm.ask("getCarReward");
    ASSERT_TRUE(reward.succeeded()) << reward.dump();
    EXPECT_EQ(reward[2].whole(), running["coin"].whole());
    EXPECT_EQ(realm.item(ItemId::gold), gold + reward[2].whole());
    // This compares the whole contribution, not a difference, so it holds only while nothing
    // earlier in the test earns any. Entry [5] is paid twice over: to the player as contribution
    // and to the club as experience.
    EXPECT_EQ(realm.item(ItemId::contribution), reward[5].whole());
    EXPECT_EQ(realm.clubExp(), clubExp + reward[5].whole());
    EXPECT_TRUE(realm.refuses("getCarReward"));

    // One trip has passed already, so four more complete the five. The caravan then counts as
    // finished, with x at its highest and cared at 1.
    realm.clock.advance(4 * Caravan::tripSeconds);
    const Value finished = realm.ask("getCarInfo")[2];
    EXPECT_EQ(finished["x"].integer(), Caravan::trips);
    EXPECT_EQ(finished["cared"].integer(), 1);
}

// The fight may end either way. A try is used up in both cases, while gold and club experience
// grow only after a win, by the amounts the list promised for that target.
TEST(Caravans, AnInterceptionUsesATryAndAWinBringsGoldAndClubExperience) {
    ClubRealm realm;
    realm.setUpChampion();
    realm.joinIronOath();
    const Value list = realm.ask("getRobcarList");
    ASSERT_TRUE(list.succeeded());
    ASSERT_GT(list[2].size(), 0);
    const int tries = list[3].integer();
    const Value target = list[2][1];
    // Both amounts are read after the champion is set up and the club joined, so that only the
    // fight can change them.
    const Whole gold = realm.item(ItemId::gold);
    const Whole clubExp = realm.clubExp();
    const FightingData fight = realm.fight("robcar", target["uid"].whole());
    const bool won = fight.resultData.result == BattleResult::win;
    EXPECT_EQ(realm.ask("getRobcarList")[3].integer(), tries - 1);
    EXPECT_EQ(realm.item(ItemId::gold), gold + (won ? target["coin"].whole() : 0));
    EXPECT_EQ(realm.clubExp(), clubExp + (won ? target["clubexp"].whole() : 0));
    EXPECT_TRUE(realm.refuses("buyRobTimes")) << "below VIP 5";
}

TEST(Caravans, TheInterceptionListDrawsAFewOfTheManyCaravansOnTheRoad) {
    constexpr int shown = 6;
    ClubRealm realm;
    realm.joinIronOath();
    // The crowd sends out a caravan for each of its players, far more than the six one list shows,
    // so the lists need no computer players to fill up.
    gatherCrowd(realm.server, 20);
    std::set<Whole> seen;
    for (int look = 0; look < 4; ++look) {
        const Value list = realm.ask("getRobcarList")[2];
        ASSERT_EQ(list.size(), shown);
        for (const Value& target : list.list()) {
            EXPECT_FALSE(isComputerPlayer(target["uid"].whole())) << "while players' caravans run";
            seen.insert(target["uid"].whole());
        }
    }
    // The set keeps each player once. Four identical lists would leave it at 6, so a seventh
    // player proves that at least two lists differed.
    EXPECT_GT(seen.size(), shown) << "each list is drawn afresh";
}

TEST(Caravans, TheRecordOfTheOwnCaravanReplaysAndDeletes) {
    ClubRealm realm;
    realm.joinIronOath();
    ASSERT_TRUE(realm.ask("clubCar").succeeded());
    // All five trips must have passed, so that every chance of an interception lies behind when
    // the history is read.
    realm.clock.advance(Caravan::trips * Caravan::tripSeconds);
    const Value history = realm.ask("getRobcarHistoryList")[2];
    ASSERT_GT(history.size(), 0) << "computer players try some of the five trips";
    const Whole logid = history[1]["logid"].whole();
    EXPECT_NO_THROW(realm.fight("robcarReplay", logid));
    ASSERT_TRUE(realm.ask("delRobcarReplay", logid).succeeded());
    // The history was fetched before the deletion, so its size is still the old one. The replay is
    // asked for first, since a deleted record can no longer be replayed.
    EXPECT_EQ(realm.ask("getRobcarHistoryList")[2].size(), history.size() - 1);
    EXPECT_TRUE(realm.refuses("robcarReplay", logid));
}

TEST(ClubSkills, TheStrengtheningSkillLowersTheServersPriceAsTheClientsRuleHasIt) {
    ClubRealm realm;
    realm.joinIronOath();
    // Item 10 is the contribution that pays for the skill; the gold and item 3 are set high, so
    // that the strengthening does not fail for want of means.
    realm.set("item:10", 10'000);
    realm.set("ucoin", 10'000'000);
    realm.set("item:3", 1'000);
    const Whole eid = realm.give(11100); // a level-50 sword
    // A copy, not a reference: upEquip changes the record on the server, and the expected price
    // must be worked out from the piece as it was before.
    EquipRecord piece = realm.player().equips.at(eid);
    // A skill's row is its number times 100 plus its level. Strengthening is skill 7, so level 1
    // is 7 * 100 + 1 = 701, the same value that cskill7 holds after learning.
    const int bonus = tables().cfg_club_skill.at(ClubDiscount::strengthening * 100 + 1).svalue;
    ASSERT_TRUE(realm.ask("clubskill", ClubDiscount::strengthening).succeeded());
    EXPECT_EQ(realm.membership()[2]["cskill7"].integer(), 701);
    EXPECT_EQ(realm.item(ItemId::contribution), 10'000 - tables().cfg_club_skill.at(701).score);

    const Whole gold = realm.item(ItemId::gold);
    ASSERT_TRUE(realm.ask("upEquip", eid).succeeded());
    EXPECT_EQ(gold - realm.item(ItemId::gold), nextStrengthening(tables(), piece, bonus)->gold);
    // Without this check the test would also pass if the bonus lowered nothing and both prices
    // were equal.
    EXPECT_LT(nextStrengthening(tables(), piece, bonus)->gold, nextStrengthening(tables(), piece)->gold);
}

TEST(ClubFacilities, TheShopChargesItsRisingPriceAndDonationsEarnContribution) {
    ClubRealm realm;
    realm.joinIronOath();
    realm.set("item:10", 2'000);
    const int shoplv = realm.membership()[3]["shoplv"].integer();
    ASSERT_TRUE(realm.ask("clubexchange", 12).succeeded());
    ASSERT_TRUE(realm.ask("clubexchange", 12).succeeded());
    // clubShopPrice takes the number already bought, so the first purchase is priced with 0 and
    // the second with 1, both at the shop level read beforehand. Item 12 is counted under citem1.
    EXPECT_EQ(realm.item(ItemId::contribution), 2'000 - clubShopPrice(0, shoplv) - clubShopPrice(1, shoplv));
    EXPECT_EQ(realm.membership()[2]["citem1"].integer(), 2);
    EXPECT_TRUE(realm.refuses("clubexchange", 99));

    realm.set("item:1", 50'000);
    const Value donated = realm.ask("donateclub", ironOath, 1);
    ASSERT_TRUE(donated.succeeded()) << donated.dump();
    // The first kind of donation costs 20,000 gold: 50,000 less 20,000 leaves 30,000.
    EXPECT_EQ(realm.item(ItemId::gold), 30'000);
    EXPECT_TRUE(realm.refuses("donateclub", ironOath, 3)) << "VIP 5 only";
}

// Entry [1] of getMygvg tells the stage: 3 without a team, 1 while the team waits for its battle
// and 0 while the battle is under way. The mail then leads on step by step: its number opens the
// battle, the battle lists its rounds, and each round names a report and a replay.
TEST(TeamBattles, AFoundedTeamFightsAtTheMarkAndItsMailOpensRoundsReportsAndReplays) {
    ClubRealm realm;
    EXPECT_EQ(realm.ask("getMygvg")[1].integer(), 3);
    const Value founded = realm.ask("createGvg");
    ASSERT_TRUE(founded.succeeded()) << founded.dump();
    ASSERT_EQ(founded[2].size(), TeamBattle::teamSize);
    EXPECT_EQ(realm.item(ItemId::diamonds), 1000 - TeamBattle::foundingPrice);
    const Whole replaced = founded[2][2]["uid"].whole();
    const Value changed = realm.ask("delGvg", replaced);
    ASSERT_TRUE(changed.succeeded()) << changed.dump();
    // The replaced member's slot is filled again at once, so the same position must now hold
    // someone else.
    EXPECT_NE(changed[2][2]["uid"].whole(), replaced);
    const Value lobby = realm.ask("getMygvg");
    ASSERT_EQ(lobby[1].integer(), 1);

    // Entry [4] of the lobby is the time left until the battle, in seconds. A further minute
    // carries the clock safely past the mark.
    realm.clock.advance(static_cast<double>(lobby[4].whole() + 60));
    EXPECT_EQ(realm.ask("getMygvg")[1].integer(), 0) << "the battle is under way";
    // The battle's number travels in the mail's count field. It stays 0 if no team battle mail is
    // found, and the check below then ends the test.
    Whole number = 0;
    for (const Value& mail : realm.ask("getMail")[2].list())
        if (mail["mtype"].integer() == static_cast<int>(MailKind::teamBattle))
            number = mail["count"].whole();
    ASSERT_NE(number, 0);
    const Value result = realm.ask("getGvgbattle", number);
    ASSERT_TRUE(result.succeeded()) << result.dump();
    const Whole team = result[3].whole();
    ASSERT_GT(result[2].size(), 0);
    const Value round = result[2][1];
    // A round has two ids that must not be mixed up: logid opens the report and glogid the replay.
    const Value report = realm.ask("getGvglog", round["logid"].whole());
    ASSERT_TRUE(report.succeeded());
    EXPECT_EQ(report[2]["log"].field(std::to_string(team)).size(), TeamBattle::teamSize);
    EXPECT_NO_THROW(realm.fight("getGvgReply", round["glogid"].whole()));
    EXPECT_TRUE(realm.refuses("getGvgbattle", number + 1));
}

TEST(Championship, TheComputerClubsMatchesOfTheStageLeaveReportsAndSigningUpWaitsForSunday) {
    ClubRealm realm;
    realm.joinIronOath();
    EXPECT_TRUE(realm.refuses("joinCvc", ironOath)) << "a Monday";
    const Value stage = realm.ask("getNowCvcList", ironOath)[2];
    // 128 clubs meet in pairs, which makes 64 matches.
    ASSERT_EQ(stage.size(), 64) << "the preliminary of 128";
    // Matches without a report have logid 0, so the search keeps one that differs from it.
    Whole logid = 0;
    for (const Value& match : stage.list())
        if (match["logid"].whole() != 0)
            logid = match["logid"].whole();
    ASSERT_NE(logid, 0);
    const Value report = realm.ask("getCvclog", logid);
    ASSERT_TRUE(report.succeeded());
    EXPECT_EQ(report[2]["log"].size(), 2);
    EXPECT_EQ(realm.ask("getNextCvcList", ironOath)[2].size(), 64);

    // Six days after Monday is Sunday, when signing up is open. The refusal is now due to the
    // player's rank and no longer to the day.
    realm.clock.advance(6 * secondsPerDay);
    EXPECT_TRUE(realm.refuses("joinCvc", ironOath)) << "a plain member";
    EXPECT_EQ(realm.ask("getNextCvcList", ironOath)[2].size(), 1) << "the champion";
}

TEST(ClubStatue, ItsBonusRaisesTheExperienceOfEveryIdleWin) {
    ClubRealm realm;
    realm.set("umid", 1);
    // Fights the same stage each time and then moves the clock on by the fight's longest duration,
    // so that the second fight does not start within the first. The club joined in between is the
    // difference between the two results.
    const auto winningExp = [&realm] {
        const FightingData fight = realm.fight("pve", 1);
        realm.clock.advance(fight.maxFightingTime);
        return fight.resultData.prize.exp;
    };
    const Whole alone = winningExp();
    ASSERT_GT(alone, 0);
    realm.joinIronOath();
    const Whole bonus = realm.ask("prayInfo")[2]["expadd"].whole();
    ASSERT_GT(bonus, 0);
    // The bonus counts in ten-thousandths: 500 would turn 1,000 experience into 1,050. The
    // tolerance of 1 allows for rounding to whole points.
    EXPECT_NEAR(static_cast<double>(winningExp()), static_cast<double>(alone) * (1 + bonus / 10'000.0), 1.0);
}

} // namespace
} // namespace kestrel::server
