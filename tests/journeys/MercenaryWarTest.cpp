/*
 * Plays the mercenary war from the player's screen: challenges, bought attempts, scouting, the
 * order of the line-up and the log of defences. MercenaryWar brings a level 40 champion to the war
 * screen, and its helpers read rows from the screen but ids straight from the server, so that the
 * two can be compared. Some tests hand the client a prepared answer with answerNext, which changes
 * what the client shows and leaves the server as it was. Failures are forced by refusing a command
 * or taking the server down.
 */
#include "contracts/arena.h"
#include "contracts/battle.h"
#include "contracts/mercenary.h"
#include "contracts/war.h"
#include "engine/widgets/ListView.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"
#include "tools/drive/MercenaryContests.h"

namespace kestrel {
namespace {

// Both the amount the player starts with and the base of the expected balances: a challenge costs
// 20, scouting costs 10.
constexpr Whole purse = 500;
// Long enough for rivals to challenge the player.
constexpr double hoursAway = 12;

struct MercenaryWar : Journey {
    MercenaryWar() {
        setUpChampion(player, 40);
        player.set("ug", purse);
        pauseIdleLoop(player);
        player.login();
        game().messages.purgeMessages();
        openMercenaryWar(player);
    }

    Node& opponentRow(int index) {
        // The cast to a reference throws if the widget is not a ListView. The tests fetch a row
        // anew for each use, so none is held across a refresh of the list.
        return dynamic_cast<ListView&>(player.widget("list_opponents")).row(index);
    }
    Whole opponentUid(int index) {
        // Value counts from 1: in an answer of the form [1, [opponents], {standing}], [2] is the
        // list of opponents and [3] the standing. The list taken from it counts from 0, like the
        // rows.
        return Value(player.ask("getPetWars"))[2].list().at(static_cast<std::size_t>(index))["uid"].whole();
    }
    // The server's log of defences, by their ids.
    std::vector<Whole> storedLogIds() {
        // The ids keep the order of the server's answer, which the log on the screen shares, so
        // the first id belongs to row 0.
        std::vector<Whole> ids;
        for (const Value& entry : Value(player.ask("getPetHistoryList"))[2].list())
            ids.push_back(entry["logid"].whole());
        return ids;
    }
    // The screen as the server would fill it now, with no challenges left.
    void runOutOfChallenges() {
        Json spent = player.ask("getPetWars");
        // Json counts from 0, unlike Value, so at(2) is the standing. The zero goes into this one
        // answer, and the server keeps its own count.
        spent.array().at(2).set("times", 0);
        answerNext(player, "getPetWars", spent.dump());
        player.tap("btn_refresh");
    }
};

TEST_F(MercenaryWar, AChallengeBoughtFromARowIsFoughtAtOnceAndTheScreenThenShowsTheServersStanding) {
    runOutOfChallenges();
    EXPECT_EQ(player.text("lbl_times"), "Challenges left today: 0");
    // Asked before the fight, because winning or losing can change which opponents are offered.
    const Whole rival = opponentUid(0);

    player.tap(opponentRow(0).get("btn_attack"));
    EXPECT_TRUE(player.sees("One more war challenge costs 20 diamonds."));
    // Bought from a row, the challenge is used at once against that row's rival, with no second
    // tap on the attack button.
    player.tap("btn_yes");
    ASSERT_THAT(player.sent("PetWars"), ElementsAre(fmt::format("[{}]", rival)));
    EXPECT_FALSE(player.isShown("btn_refresh")) << "the overlay covers the screen";
    watchFight(player);

    const Value standing = Value(player.ask("getPetWars"))[3];
    EXPECT_EQ(player.text("lbl_times"),
              fmt::format("Challenges left today: {}", standing["times"].integer()));
    // The server itself never stood at 0: its 5 became 6 with the purchase, and the fight used
    // one, which leaves 5.
    EXPECT_EQ(standing["times"].integer(), 5);
    EXPECT_THAT(player.text("pnl_info"), HasSubstr(fmt::format("Rank {} ", standing["index"].whole())));
    EXPECT_EQ(user().ug, purse - 20);
    expectInStepWithServer(player);
}

TEST_F(MercenaryWar, TheBuyButtonOnlyAddsAChallenge) {
    player.tap("btn_buy");
    player.tap("btn_yes");
    // No fight follows this purchase, so the challenge is still there: 5 + 1 = 6.
    EXPECT_EQ(player.text("lbl_times"), "Challenges left today: 6");
    EXPECT_THAT(player.sent("PetWars"), IsEmpty());
    EXPECT_EQ(user().ug, purse - 20);
    expectInStepWithServer(player);
}

TEST_F(MercenaryWar, ScoutingShowsTheOpponentsOrderAndTheOwnOrderIsChangedOnTheServer) {
    const Whole rival = opponentUid(0);
    player.tap(opponentRow(0).get("btn_find"));
    player.tap("btn_yes");
    ASSERT_THAT(player.sent("LookOtherPet"), ElementsAre(fmt::format("[{}]", rival)));
    EXPECT_EQ(player.text("lbl_petname1"), "Royal Guard") << "named after the player's own of that job";
    EXPECT_THAT(player.text("lbl_zhanli1"), HasSubstr("Power: "));
    // Another player's order can be looked at but not changed.
    EXPECT_FALSE(player.canTap("btn_order1"));
    EXPECT_EQ(user().ug, purse - 10);
    player.tap("btn_close");

    player.tap("btn_order");
    EXPECT_EQ(player.text("lbl_petname1"), "Royal Guard");
    EXPECT_EQ(player.text("lbl_petname2"), "Ranger Queen");
    // btn_order1 swaps places 1 and 2, and btn_order2 swaps places 2 and 3. The Royal Guard thus
    // moves from place 1 to 2 and then to 3, while the Ranger Queen ends up first.
    player.tap("btn_order1");
    EXPECT_EQ(player.text("lbl_petname1"), "Ranger Queen");
    EXPECT_EQ(player.text("lbl_petname2"), "Royal Guard");
    player.tap("btn_order2");
    EXPECT_EQ(player.text("lbl_petname3"), "Royal Guard");
    // Asked from the server, to show that the swaps were stored there; it names the mercenaries by
    // partnerid.
    const Value order = Value(player.ask("LookMyPet"))[2];
    EXPECT_EQ(order["pet1"].whole(), game().model.partners.ofJob(JobId::leader)->partnerid);
    EXPECT_EQ(order["pet3"].whole(), game().model.partners.ofJob(JobId::warrior)->partnerid);
    expectInStepWithServer(player);
}

// A scouted job that the player has no mercenary of, and a place that names none, stay blank.
TEST_F(MercenaryWar, ALineUpShowsOnlyWhatItsRecordNames) {
    // With false the line-up is a scouted one: mercenaries are named by job in mainp, and the
    // power is taken from the record. Job 3 is found, job 7 is not, and place 3 does not appear in
    // the record.
    game().dialogs.showDialog(
        route::PetOrder{Value::parse(R"({"mainp1": 3, "zhanli1": 900, "mainp2": 7, "zhanli2": 5})"), false});
    player.settle();
    EXPECT_EQ(player.text("lbl_petname1"), "Fae Maiden");
    EXPECT_EQ(player.text("lbl_zhanli1"), "Power: 900");
    EXPECT_EQ(player.text("lbl_petname2"), "");
    EXPECT_FALSE(player.isShown("img_head2"));
    EXPECT_FALSE(player.isShown("img_head3"));

    // With true it is the player's own line-up, which names mercenaries by partnerid: 999 matches
    // none and 101 is the Royal Guard. A blank place can still be swapped.
    game().dialogs.showDialog(route::PetOrder{Value::parse(R"({"pet1": 999, "pet2": 101})"), true});
    player.settle();
    EXPECT_EQ(player.text("lbl_petname1"), "");
    EXPECT_EQ(player.text("lbl_zhanli1"), "");
    EXPECT_EQ(player.text("lbl_petname2"), "Royal Guard");
    EXPECT_TRUE(player.canTap("btn_order1"));
}

TEST_F(MercenaryWar, AComputerPlayersHeadToastsAndOnlyRewardsWithAnItemAndACountAreListed) {
    // Of the first row's awards, the one with item 0 and the one with count 0 are dropped, which
    // leaves 900 gold. The third row lacks job, rank and awards and must read as rank 0. Neither
    // of these two has a cname, yet the first alone is marked as an NPC, so a missing cname does
    // not decide it.
    answerNext(player, "getPetWars", R"([1, [{"uid": 7, "uname": "Thorne", "ujob": 1, "index": 3,
        "awards": [{"itemid": 0, "count": 5}, {"itemid": 54, "count": 0}, {"itemid": 1, "count": 900}]},
        {"uid": 20001, "uname": "Bram", "ujob": 2, "cname": "Oaks", "index": 4}, {"uid": 20002, "uname": "Ida"}],
        {"times": 3, "index": 9}])");
    player.tap("btn_refresh");
    EXPECT_EQ(opponentRow(0).get("pnl_info").shownText(), "[NPC] \nRank: 3  Power: 0\nReward: Gold ×900");
    EXPECT_THAT(opponentRow(1).get("pnl_info").shownText(), HasSubstr("[Oaks] \n"));
    EXPECT_THAT(opponentRow(2).get("pnl_info").shownText(), testing::StartsWith(" \nRank: 0"));
    EXPECT_EQ(player.text("lbl_times"), "Challenges left today: 3");

    // A computer player has no details to show, so the tap ends in a toast and sends no request.
    player.tap(opponentRow(0).get("img_icon"));
    EXPECT_TRUE(player.toasted("I'm an NPC, please don't poke me"));
    EXPECT_THAT(player.sent("getPvpDetail"), IsEmpty());
}

// Rivals challenge the player while he is away; each defence is replayed from his log and deleted from it.
TEST_F(MercenaryWar, ADefenceFoughtWhileAwayIsReplayedAndThenDeletedFromTheServersLog) {
    // jumpWall takes seconds: 12 * 3600 = 43,200.
    player.clock().jumpWall(hoursAway * 3600);
    player.tap("btn_refresh");
    player.tap("btn_replay");
    const std::vector<Whole> stored = storedLogIds();
    ASSERT_THAT(stored, Not(IsEmpty())) << "rivals challenged in those hours";
    // This reference is used again after the fight and after the deletion, so the dialog has to be
    // hidden during the fight and not destroyed.
    ListView& log = dynamic_cast<ListView&>(player.widget("list"));
    ASSERT_EQ(log.rowCount(), std::ssize(stored));

    player.tap(log.row(0).get("btn_replay"));
    EXPECT_THAT(player.sent("petWarReplay"), ElementsAre(fmt::format("[{}]", stored.front())));
    EXPECT_FALSE(game().dialogs.find(route::PvpReplayList::name)->isShown()) << "the fight covers the log";
    watchFight(player);
    EXPECT_TRUE(game().dialogs.find(route::PvpReplayList::name)->isShown());

    // The entry is deleted by its log id and must go on both sides: one row fewer on the screen,
    // and its id gone from the server's log.
    player.tap(log.row(0).get("btn_delete"));
    EXPECT_THAT(player.sent("delPetReplay"), ElementsAre(fmt::format("[{}]", stored.front())));
    EXPECT_EQ(log.rowCount(), std::ssize(stored) - 1);
    EXPECT_THAT(storedLogIds(), Not(Contains(stored.front())));
    expectInStepWithServer(player);
}

TEST_F(MercenaryWar, RefusedOrLostChangesNothing) {
    const std::string before = player.text("pnl_info");
    // The first entry spells out std::pair, and the braced ones after it take their type from it.
    for (const auto& [command, button] : {std::pair{"buyPetTimes", "btn_buy"},
                                          {"LookMyPet", "btn_order"},
                                          {"getPetWarsRank", "btn_rank"},
                                          {"getPetHistoryList", "btn_replay"}}) {
        refuseNext(player, command);
        player.tap(button);
        // Compared as a string_view, since == between two plain character pointers would compare
        // addresses. Buying asks for confirmation, and its command goes out after the yes.
        if (std::string_view(command) == "buyPetTimes")
            player.tap("btn_yes");
        EXPECT_TRUE(player.toasted(refusal)) << command;
        // Cleared so that this round's toast cannot satisfy the check of the next one.
        player.toasts().clear();
    }
    // Scouting asks before it sends its command, whereas an attack with challenges left sends
    // PetWars at once. The two refusals must be the sole toasts, and the war screen must still be
    // uncovered.
    refuseNext(player, "LookOtherPet");
    player.tap(opponentRow(0).get("btn_find"));
    player.tap("btn_yes");
    refuseNext(player, "PetWars");
    player.tap(opponentRow(0).get("btn_attack"));
    EXPECT_THAT(player.toasts(), ElementsAre(refusal, refusal));
    EXPECT_TRUE(player.isShown("btn_refresh"));

    player.server().goDown();
    player.tap("btn_refresh");
    EXPECT_TRUE(player.sees(unreachableServer));
    // The server has to be back before the last check compares the client with it.
    player.server().comeBack();

    EXPECT_EQ(player.text("pnl_info"), before);
    EXPECT_EQ(player.text("lbl_times"), "Challenges left today: 5");
    EXPECT_EQ(user().ug, purse);
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
