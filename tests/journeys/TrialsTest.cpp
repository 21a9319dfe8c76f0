/*
 * Drives the daily trials from their dialog through the stage list and the choice of a helper to
 * the fight, and checks attempts, rewards and requests on the way. Weekday and attempts come from
 * the udailyinfo reply, asked for when the dialog opens and again once a fight has begun. Choosing
 * a stage sends dailyFriendList, inviting a helper sends friendHelp and dailyAct, and going alone
 * sends dailyAct without friendHelp. Where a test needs a special reply or a refusal, it scripts
 * it before the tap that causes the request.
 */
#include "contracts/mercenary.h"
#include "engine/widgets/ListView.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"
#include "tools/drive/MercenaryContests.h"

namespace kestrel {
namespace {

// Row 0 of the Royal Guard trial's stage list; this id is what friendHelp and dailyAct send.
constexpr int firstStage = 101;
constexpr Whole firstStageGift = 2;

// The driver's clock starts on a Monday, the day of the first trial.
struct Trials : Journey {
    // The champion is made before the login. Level 40 is enough for the first stage, while the
    // third opens at 50.
    Trials() {
        setUpChampion(player, 40);
        pauseIdleLoop(player);
        player.login();
        game().messages.purgeMessages();
    }

    Node& row(std::string_view list, int index) {
        return dynamic_cast<ListView&>(player.widget(list)).row(index);
    }
    // Needs the trial dialog open. Row 0 belongs to the selected trial, so this enters stage 101
    // on the first trial and 301 on the third.
    void chooseFirstStage() {
        player.tap("btn_enter");
        player.tap(row("list_map", 0).get("btn_challenge"));
    }
};

TEST_F(Trials, TodaysTrialIsWonWithAHelpersMercenaryAndPaysItsReward) {
    openTrials(player);
    EXPECT_EQ(player.text("lbl_title"), "Trial of the Royal Guard");
    EXPECT_EQ(player.text("lbl_left"), "2");
    chooseFirstStage();
    EXPECT_FALSE(player.isShown("list_map")) << "the stage list closes";
    EXPECT_EQ(player.text("lbl_friend"), "You may invite one friend's Royal Guard to fight beside you.");
    // The first helper in the server's list is the one in row 0, so the uid expected in friendHelp
    // is read from there.
    const Value helper = Value(player.ask("dailyFriendList", {1}))[2].list().at(0)["info"];

    const Whole stones = game().model.inventory.getItemCount(ItemId::mountStone);
    // Confirming the invitation starts the fight by itself; btn_fight is the way to go alone.
    player.tap(row("list_friend", 0).get("btn_invite"));
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted("The friend's mercenary joins you!"));
    EXPECT_THAT(player.sent("friendHelp"),
                ElementsAre(fmt::format("[{},1,{}]", helper["uid"].whole(), firstStage)));
    EXPECT_THAT(player.sent("dailyAct"), ElementsAre(fmt::format("[{}]", firstStage)));
    watchFight(player);

    EXPECT_FALSE(player.isShown("list_friend")) << "the choice closes once the fight has begun";
    EXPECT_EQ(player.text("lbl_left"), "1");
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::mountStone), stones + firstStageGift);
    expectInStepWithServer(player);
}

TEST_F(Trials, OnADayWithoutItsTrialTheButtonSaysSoAndOnSundayEveryTrialOpens) {
    openTrials(player);
    player.tap("btn_daoshi");
    EXPECT_EQ(player.text("lbl_title"), "Trial of the Ranger Queen");
    EXPECT_EQ(player.text("btn_enter"), "Locked");
    EXPECT_EQ(player.text("lbl_left"), "0");
    EXPECT_FALSE(player.canTap("btn_enter"));
    // Asking directly goes round the locked button and shows that the server refuses the stage by
    // itself.
    EXPECT_EQ(Value(player.ask("dailyAct", {201}))[2].text(), "This trial is not open today");

    // Weekdays count from Sunday as 1, so the Monday before was 2. The dialog must be opened anew
    // to load the changed day.
    jumpToWeekday(player, 1);
    game().screens.switchTo(route::PartnerUI{});
    player.tap("btn_int");
    EXPECT_EQ(player.text("lbl_title"), "Trial of the Royal Guard");
    for (const std::string_view trial : {"btn_zhanshi", "btn_daoshi", "btn_fashi"}) {
        player.tap(trial);
        EXPECT_EQ(player.text("btn_enter"), "Enter") << trial;
        EXPECT_EQ(player.text("lbl_left"), "2") << trial;
    }
    // The loop ended on btn_fashi, so this enters the third trial, whose first stage is 301.
    chooseFirstStage();
    player.tap("btn_fight");
    player.tap("btn_yes");
    watchFight(player);
    EXPECT_THAT(player.sent("dailyAct"), ElementsAre("[301]"));
    EXPECT_EQ(player.text("lbl_title"), "Trial of the Royal Guard") << "a Sunday starts on the first trial";
    // The dialog has gone back to the first trial, so the third must be chosen again to see its
    // count fall from 2 to 1.
    player.tap("btn_fashi");
    EXPECT_EQ(player.text("lbl_left"), "1");
    expectInStepWithServer(player);
}

// The weekday and the attempts come from the reply; one that names no weekday opens no trial.
TEST_F(Trials, TheRepliesWeekdayAndAttemptsDecideWhatCanBeEntered) {
    // After the leading 1 a reply holds the weekday, then the attempts of the three trials in
    // order. Weekday 4 picks the third trial, with 0 left. 9 is no weekday, so the first trial
    // shows 0 despite its 2 attempts. 5 picks the first trial with 2. 3 picks the second, whose
    // attempts are absent, so the label is empty.
    const struct {
        std::string reply;
        std::string title;
        std::string left;
        std::optional<std::string> toast;
    } cases[] = {
        {"[1, 4, 2, 2, 0]", "Trial of the Fae Maiden", "0", "No attempts left today"},
        {"[1, 9, 2, 2, 2]", "Trial of the Royal Guard", "0", std::nullopt},
        {"[1, 5, 2]", "Trial of the Royal Guard", "2", std::nullopt},
        {"[1, 3]", "Trial of the Ranger Queen", "", std::nullopt},
    };
    openTrials(player);
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.reply);
        answerNext(player, "udailyinfo", shown.reply);
        game().screens.switchTo(route::PartnerUI{});
        player.tap("btn_int");
        EXPECT_EQ(player.text("lbl_title"), shown.title);
        EXPECT_EQ(player.text("lbl_left"), shown.left);
        if (shown.toast) {
            player.tap("btn_enter");
            EXPECT_TRUE(player.toasted(*shown.toast));
            EXPECT_FALSE(player.isShown("list_map"));
        } else {
            // With no trial open the 0 locks the button, whereas spent attempts, above, leave it
            // to answer with a toast. An empty count leaves it usable too.
            EXPECT_EQ(player.canTap("btn_enter"), shown.left != "0");
        }
    }
}

TEST_F(Trials, AStageAboveTheLevelWaitsAndGoingAloneAsksForNoHelp) {
    openTrials(player);
    player.tap("btn_enter");
    EXPECT_EQ(row("list_map", 2).get("lbl_reward").shownText(), "Opens at Lv.50");
    EXPECT_FALSE(row("list_map", 2).get("btn_challenge").visible());
    EXPECT_EQ(row("list_map", 0).get("lbl_reward").shownText(), "Reward: 2 Mount Stone");

    // An empty object in place of a list must count as no helpers.
    answerNext(player, "dailyFriendList", "[1, {}]");
    player.tap(row("list_map", 0).get("btn_challenge"));
    EXPECT_EQ(dynamic_cast<ListView&>(player.widget("list_friend")).rowCount(), 0);
    player.tap("btn_fight");
    player.tap("btn_yes");
    watchFight(player);
    EXPECT_THAT(player.sent("friendHelp"), IsEmpty());
    EXPECT_THAT(player.sent("dailyAct"), ElementsAre(fmt::format("[{}]", firstStage)));
    expectInStepWithServer(player);
}

TEST_F(Trials, TheHistoryNamesWhomThePlayersMercenaryHelped) {
    openTrials(player);
    player.tap("btn_history");
    EXPECT_EQ(player.text("btn_close"), "Enough");
    player.tap("btn_close");

    answerNext(player, "getHelpInfo", R"([1, [{"name": "Bram", "mid": 102}, {"name": "Ida", "mid": 999}]])");
    player.tap("btn_history");
    player.wait(2);
    EXPECT_TRUE(player.sees("You helped Bram in the Royal Guard Trial - Wild Pasture."));
    // Stage 999 yields neither a trial nor a stage name, so only the fixed words remain, double
    // space included.
    EXPECT_TRUE(player.sees("You helped Ida in the  Trial - ."));
    player.tap("btn_close");

    refuseNext(player, "getHelpInfo");
    player.tap("btn_history");
    player.wait(2);
    EXPECT_TRUE(player.sees(refusal)) << "inside the history, not as a toast";
    EXPECT_THAT(player.toasts(), IsEmpty());
}

// A friend made through the friends list is offered before the computer-run helpers, helps win today's trial
// once, and finds that help in his own history.
TEST_F(Trials, TodaysTrialIsWonWithAFriendsMercenaryAndTheFriendFindsItInHisHistory) {
    // A second client beside the player's, with its own champion and login. Her friend request
    // must be sent before the player opens the list of requests.
    Driver bree(player, {});
    setUpChampion(bree, 40, "Bree");
    pauseIdleLoop(bree);
    bree.login("Bree");
    bree.game().messages.purgeMessages();
    const Whole breeId = bree.game().user.uid;
    const std::string breeName = bree.game().user.uname;
    bree.ask("reqFriend", {user().uid});

    player.tap("btn_gift");
    player.tap("btn_req");
    // Her request may stand first or second, so the name in the first row decides which accept
    // button is hers.
    player.tap(player.text("item_list/lbl_name") == breeName ? "btn_accept" : "btn_accept#2");
    player.tap("btn_close");

    openTrials(player);
    chooseFirstStage();
    // This reference serves only while the present list is open; after the fight row 0 is looked
    // up again.
    Node& first = row("list_friend", 0);
    EXPECT_EQ(first.get("lbl_lvname").shownText(), "Lv.40 " + breeName);
    const Whole stones = game().model.inventory.getItemCount(ItemId::mountStone);
    player.tap(first.get("btn_invite"));
    player.tap("btn_yes");
    EXPECT_THAT(player.sent("friendHelp"), ElementsAre(fmt::format("[{},1,{}]", breeId, firstStage)));
    watchFight(player);
    EXPECT_EQ(player.text("lbl_left"), "1");
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::mountStone), stones + firstStageGift);
    expectInStepWithServer(player);

    openTrials(bree);
    bree.tap("btn_history");
    bree.wait(2);
    EXPECT_TRUE(bree.sees(fmt::format("You helped {} in the Royal Guard Trial - {}.", user().uname,
                                      game().cfg.cfg_daily.at(firstStage).mname)));
    bree.tap("btn_close");
    openTrials(player);
    chooseFirstStage();
    EXPECT_NE(row("list_friend", 0).get("lbl_lvname").shownText(), "Lv.40 " + breeName)
        << "a friend helps once a day";
}

// A reload that fails once the fight has begun forgets the attempts: the server judges the next entry.
TEST_F(Trials, AFailedReloadAfterTheFightBeganLeavesTheCountsToTheServer) {
    openTrials(player);
    chooseFirstStage();
    // Scripted after the dialog has opened, so the refusal meets the reload that follows the start
    // of the fight and not the first load.
    refuseNext(player, "udailyinfo");
    player.tap("btn_fight");
    player.tap("btn_yes");
    watchFight(player);
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_FALSE(player.isShown("list_friend"));
    // One attempt has been spent, but without a new count the label stays at 2 and the button
    // still opens the stage list.
    EXPECT_EQ(player.text("lbl_left"), "2") << "the label keeps its text";
    player.tap("btn_enter");
    EXPECT_TRUE(player.isShown("list_map"));
    expectInStepWithServer(player);
}

TEST_F(Trials, RefusedOrLostChangesNothing) {
    openTrials(player);
    refuseNext(player, "friendList");
    player.tap("btn_friend");
    player.tap("btn_enter");
    refuseNext(player, "dailyFriendList");
    player.tap(row("list_map", 0).get("btn_challenge"));
    EXPECT_TRUE(player.isShown("list_map"));
    // The refusal held for a single request, so the same tap now opens the choice of helper.
    player.tap(row("list_map", 0).get("btn_challenge"));

    refuseNext(player, "friendHelp");
    player.tap(row("list_friend", 0).get("btn_invite"));
    player.tap("btn_yes");
    refuseNext(player, "dailyAct");
    player.tap("btn_fight");
    player.tap("btn_yes");
    // One toast for each refusal: friendList, dailyFriendList, friendHelp and dailyAct.
    EXPECT_THAT(player.toasts(), ElementsAre(refusal, refusal, refusal, refusal));
    EXPECT_TRUE(player.isShown("list_friend")) << "no fight began";
    // The single udailyinfo is the one from opening the dialog; a fight that began would have
    // added a reload.
    EXPECT_THAT(player.sent("udailyinfo"), SizeIs(1));

    player.server().goDown();
    player.tap("btn_refresh");
    EXPECT_TRUE(player.sees("The server could not be reached"));
    player.server().comeBack();
    // Position 3 holds the first trial's attempts. Both are still there, so neither the refused
    // help nor the refused fight used one up.
    EXPECT_EQ(Value(player.ask("udailyinfo"))[3].integer(), 2);
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
