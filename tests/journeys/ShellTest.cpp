// Entering and leaving the game, the player record and the dialogs of the shell.
#include "contracts/shell.h"
#include "contracts/GameUI.h"
#include "contracts/TextDialogs.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"
#include "ui/Game.h"

#include <algorithm>

namespace kestrel {
namespace {

// The alert for a command that cannot reach the server. Its absence later on shows that a tap went
// through.
constexpr auto networkAlert = "The server could not be reached";

// The back key raises a question, and only the yes starts the logout. Waiting for the login panel
// matters, since the server has to answer first.
void logOut(Driver& player) {
    player.back();
    player.tap("btn_yes");
    player.waitFor("pnl_login");
}

TEST(GameEntry, ItsCommandsLeaveInOrderAndItEndsOnTheMainPage) {
    Driver player;
    player.login();

    std::vector<std::string> sent = player.commandNames();
    // Cuts the record down to the span from checkTzinf to getForgeInfonew, so that commands sent
    // before or after the entry proper don't disturb the comparison. The second search runs on the
    // shortened list because erasing invalidates earlier iterators.
    sent.erase(sent.begin(), std::ranges::find(sent, "checkTzinf"));
    sent.erase(std::ranges::find(sent, "getForgeInfonew") + 1, sent.end());
    EXPECT_THAT(sent,
                ElementsAre("checkTzinf", "getBag", "changeLanguage", "getGuideInfo", "getEquip", "getHorse",
                            "getPartner", "getGiftInfoNew", "Act9Info", "pve", "getGiftInfoNew", "getMail",
                            "friendReqlist", "getGiftInfoNew", "Act9Info", "getForgeInfonew"));
    EXPECT_THAT(player.sent("changeLanguage"), ElementsAre(R"(["en"])"));
    EXPECT_EQ(player.text("lbl_username"), "Warrior") << "a new hero has no name yet";
    EXPECT_EQ(player.audio().music, "bg2");
    EXPECT_FALSE(player.isShown("pnl_header"));
}

TEST(GameEntry, AFailedStepKeepsTheLoadingViewAndTheBackKeyLeadsOut) {
    Driver player;
    player.login();
    // A reply that starts with 0 is a failure with its message. It has to be lined up before the
    // entry begins, since getEquip is sent on the way in.
    player.server().answerNext("getEquip", R"([0, "Broken"])");
    // Given an account, the exit goes on into a new entry for it, which is where the failing step
    // is met.
    player.game().contract<GameUI>().doExitGame({.account = Value(player.game().user.uidkey)});
    player.waitUntil([&] { return player.sees("Broken"); }, "the server's error");
    // Gives the entry time to move on wrongly; the text and the bar must still be those of the
    // step that failed.
    player.wait(5);
    EXPECT_EQ(player.text("Panel_4/lbl_msg"), "Fetching your bag...");
    EXPECT_FLOAT_EQ(player.widget("bar_process").width(), 150.6F);

    logOut(player);
    // The scripted failure was used up by the first try, so this entry runs through to the main
    // page.
    player.login();
    EXPECT_TRUE(player.canTap("btn_more"));
}

TEST(Shell, ATapFailsWhileTheServerIsDownWaitsWhileItIsSlowAndThenSucceeds) {
    Driver player;
    player.login();
    player.server().goDown();
    player.tap("btn_mail");
    EXPECT_TRUE(player.sees(networkAlert));
    // The failed command must take its loading view away, or the alert would share the screen with
    // it.
    EXPECT_FALSE(player.sees("Loading..."));
    player.tap("pnl_buttons/btn_close");

    player.server().comeBack();
    player.server().holdReplies();
    // With the replies held back, the driver must not wait for them, or time could not be stepped
    // by hand.
    player.setAwaitsReplies(false);
    player.game().contract<GameUI>().loadUinfo();
    // The loading view comes up late, so that quick replies don't make it flicker: nothing at 1.9,
    // shown at 2.1. Once up, it blocks taps on the page.
    player.wait(1.9);
    EXPECT_FALSE(player.game().alerts.isShowing());
    player.wait(0.2);
    EXPECT_TRUE(player.game().alerts.isShowing());
    EXPECT_FALSE(player.canTap("btn_mail"));

    player.server().releaseReplies();
    player.setAwaitsReplies(true);
    player.settle();
    EXPECT_FALSE(player.game().alerts.isShowing());
    // The dot is lit by hand, so that its going out proves the tap reached the button.
    Node& mailDot = player.game().screens.find<MainUI>()->widget("btn_mail/img_new").setVisible(true);
    player.tap("btn_mail");
    EXPECT_FALSE(mailDot.visible());
    EXPECT_FALSE(player.sees(networkAlert));
}

TEST(Shell, NothingOfThePlayerRemainsAfterLoggingOutUnderADialogAndABanner) {
    Driver player;
    // These values are far from a new hero's, so that anything left over shows up in the second
    // session.
    player.set("ulv", 30);
    player.set("ucoin", 7654321);
    player.set("uname", "Firstcomer");
    player.set("ujob", JobId::mage);
    player.set("gear", 3);
    // The entry asks getGiftInfoNew several times, and prepared answers are used in order. The
    // first is empty and the second carries gid 80005, which sets event marker 5.
    player.server().answerNext("getGiftInfoNew", R"([1, [1, []]])");
    player.server().answerNext("getGiftInfoNew", R"([1, [1, [{"gid": 80005}]]])");
    player.login("Ash");
    Game& game = player.game();
    // Without the marker here, its absence after the second login would prove nothing.
    ASSERT_TRUE(game.model.eventMarkers.has(5));
    game.contract<GameUI>().setGuideIcon("battle");
    game.messages.showSystemBroadcast(plainMessage("Hail, Firstcomer"));
    // Two banners, so that one may still be waiting its turn at the logout. "Welcome" must later
    // show at once, with neither of them before it.
    game.messages.showSystemBroadcast(plainMessage("Farewell, Firstcomer"));
    player.tap("btn_more");
    player.tap("btn_logout");
    player.tap("btn_yes");
    player.waitFor("pnl_login");
    EXPECT_EQ(game.user.uid, 0);
    EXPECT_NE(player.audio().music, "bg2");

    // Empty answers for the second account, so that a marker 5 found afterwards could only be left
    // from the first.
    player.server().answerNext("getGiftInfoNew", R"([1, [1, []]])");
    player.server().answerNext("getGiftInfoNew", R"([1, [1, []]])");
    player.login("Birch");
    EXPECT_FALSE(player.sees("Firstcomer"));
    EXPECT_EQ(player.text("lbl_plv"), "1");
    EXPECT_EQ(player.audio().music, "bg2");
    EXPECT_FALSE(game.dialogs.isShowing());
    EXPECT_FALSE(game.model.eventMarkers.has(5));
    EXPECT_FALSE(game.contract<GameUI>().mainBtn()->checkGuideIcon("battle"));
    // A bound is enough to tell the new account's gold from the 7,654,321 of the first.
    EXPECT_LT(game.user.ucoin, 1000);
    EXPECT_EQ(game.user.wornPiece(1), nullptr);
    game.messages.showSystemBroadcast(plainMessage("Welcome"));
    EXPECT_EQ(player.text("img_broadcast"), "Welcome");
}

TEST(Shell, TwoLogoutsLeaveOnceAndALateRecordIsDropped) {
    Driver player;
    player.login();
    GameUI& shell = player.game().contract<GameUI>();
    shell.doExitGame();
    // Asked again while the first logout is still under way; it must not start another.
    shell.doExitGame();
    // A record with uid 7 arrives after the logout has begun. If it were applied, the user on the
    // login page would carry that uid.
    player.server().answerNext("getUinfo", R"([1, [1, "", {"uid": 7, "ulv": 3}]])");
    shell.loadUinfo();
    player.waitFor("pnl_login");
    EXPECT_NE(player.game().user.uid, 7);
}

TEST(Shell, TimersRestWhileALogoutIsPendingAndGoOnWhenItFails) {
    Driver player;
    player.login();
    // The refusal is prepared first and then held back, which keeps the logout pending for as long
    // as the test likes.
    player.server().answerNext("logout", R"([0, "Try again"])");
    player.server().holdReplies();
    player.setAwaitsReplies(false);
    player.back();
    // Forgotten between the question and its answer, so that the list below starts with the logout
    // itself.
    player.forgetCommands();
    player.tap("btn_yes");
    // Long enough for the idle battles to have sent something, had their timer kept running.
    player.wait(60);
    EXPECT_THAT(player.commandNames(), ElementsAre("logout"));

    player.server().releaseReplies();
    player.setAwaitsReplies(true);
    player.waitUntil([&] { return player.sees("Try again"); }, "the server's error");
    // Two battles rather than one show that the timer repeats again and did not merely fire once.
    player.waitUntil([&] { return player.sent("pve").size() >= 2; }, "the idle battles", 120);
    logOut(player);
}

TEST(Shell, AReplyThatFollowsTheLogoutReachesNobody) {
    Driver player;
    player.login();
    bool answered = false;
    player.game().contract<GameUI>().doExitGame();
    // Sent after the logout has begun, so its callback must not run and its failure, if any, must
    // not raise an alert.
    player.game().commands.sendCommand("getHorse", {}, [&answered](const Value&) { answered = true; });
    player.waitFor("pnl_login");
    EXPECT_FALSE(answered);
    EXPECT_FALSE(player.game().alerts.isShowing());
}

TEST(Shell, ALoginThatTheServerHasForgottenIsLeftAtTheSecondTry) {
    Driver player;
    player.login();
    // The server does not know this key and refuses the logout. The first try therefore leaves the
    // player in the game, and the second leads out all the same.
    player.game().user.uidkey = "expired";
    player.back();
    player.tap("btn_yes");
    EXPECT_TRUE(player.game().contract<GameUI>().inGame());
    logOut(player);
}

TEST(PlayerRecord, OnlyARiseInLevelRunsTheHooks) {
    Driver player({.showsTips = true});
    player.set("ulv", 14);
    player.login();
    MainBtn& bar = *player.game().contract<GameUI>().mainBtn();
    player.tap("btn_hire");
    EXPECT_TRUE(player.toasted("Mercenaries join at Lv.15"));
    EXPECT_FALSE(bar.checkGuideIcon("partner"));

    // The hero starts at 14, so these are no change, a rise and a fall. The label follows each
    // one, but lvrefresh goes out once, for the step from 14 to 16.
    for (const int level : {14, 16, 15}) {
        player.set("ulv", level);
        player.foreground();
        EXPECT_EQ(player.text("lbl_plv"), std::to_string(level));
    }
    EXPECT_THAT(player.sent("lvrefresh"), SizeIs(1));
    EXPECT_TRUE(bar.checkGuideIcon("partner"));

    // The level is now 15, where mercenaries open. The tap uses up the hint: the icon goes, and
    // viewGuide reports it to the server.
    player.tap("btn_hire");
    EXPECT_FALSE(bar.checkGuideIcon("partner"));
    EXPECT_THAT(player.sent("viewGuide"), ElementsAre(R"(["partner"])"));
    EXPECT_EQ(player.game().user.guide.step("partner"), 1);
}

TEST(PlayerRecord, ALevelWithoutARowIsReportedAndTheRestApplied) {
    // The driver is told to expect errors, because the missing level is reported as one.
    Driver player({.toleratesErrors = true});
    player.login();
    player.game().user.init();
    // Level 999 has no row, and the gold comes as the text "42". The gold must still be applied,
    // while the experience bar stays at 0 although uexp is 5.
    player.game().contract<GameUI>().onLoadUinfo(
        Value::parse(R"({"uid": 1, "ulv": 999, "ucoin": "42", "uexp": 5, "bag": 9})"));
    EXPECT_THAT(player.errors(), ElementsAre(HasSubstr("level 999")));
    EXPECT_EQ(player.text("pnl_player/lbm_coin"), "42");
    EXPECT_EQ(dynamic_cast<ProgressBar&>(player.widget("expbar")).percent(), 0);
}

TEST(PlayerRecord, AFullBagLightsItsDotAndPointsAtTheSmithyOnce) {
    Driver player({.showsTips = true});
    player.set("equip", 11010);
    player.login();
    EXPECT_FALSE(player.isShown("img_max_bag"));
    // Sets the bag's size to the number of pieces already in it, which makes it exactly full. The
    // client learns of this when it comes to the foreground.
    player.set("bag", player.game().model.inventory.bagNum());
    player.foreground();
    EXPECT_TRUE(player.isShown("img_max_bag"));
    EXPECT_TRUE(player.isShown("img_ronglian/img_new"));

    player.tap("img_ronglian");
    // The bag is still full at this second load, yet the hint must not return, and viewGuide must
    // have been sent once.
    player.foreground();
    EXPECT_THAT(player.sent("viewGuide"), ElementsAre(R"(["delequipnew"])"));
    EXPECT_FALSE(player.game().screens.find<MainUI>()->checkGuideIcon("delequipnew"));
}

TEST(PlayerRecord, EachLostBossFightMovesItsHintOneStepAtMostToTheLast) {
    Driver player({.showsTips = true});
    player.set("ulv", 15);
    player.login();
    GameUI& shell = player.game().contract<GameUI>();
    // Two losses more than there are steps: the extra ones must send nothing. Settling after each
    // lets its answer arrive before the next.
    for (int loss = 0; loss < GUIDE_BOSS_MAX_STEP + 2; ++loss) {
        shell.setGuide("boss");
        player.settle();
    }
    EXPECT_THAT(player.sent("viewGuide"), SizeIs(GUIDE_BOSS_MAX_STEP));
    for (const char* marked : {"pnl_bar/btn_battle", "btn_equip", "btn_main", "img_shop"})
        EXPECT_TRUE(player.isShown(std::string(marked) + "/img_new")) << marked;
}

TEST(PlayerRecord, ADiscountCallsBackOnlyWhenItIsGranted) {
    Driver player;
    player.login();
    std::vector<int> factors;
    // Granted at 70, refused, and granted without a figure. The callback runs for the first and
    // the last, with factors in tenths: 70 becomes 7, and no figure means 10, the full price.
    for (const char* answer : {"[1, [1, 70]]", "[1, [0]]", "[1, [1]]"}) {
        player.server().answerNext("discount", answer);
        player.game().contract<GameUI>().discount(
            [&] { factors.push_back(player.game().user.discountpic.PartnerGetPet); });
        player.settle();
    }
    EXPECT_THAT(factors, ElementsAre(7, 10));
}

TEST(Shell, TheTopBarFollowsTheRecordAndEverySwitchHidesIt) {
    Driver player;
    player.login();
    player.game().contract<GameUI>().setMainHeaderVisible(true);
    // Changed on the server only; the bar shows it once the client has loaded the record again.
    player.set("ug", 4321);
    player.foreground();
    EXPECT_EQ(player.text("pnl_header/lbm_ug"), "4321");
    player.tap("btn_main");
    EXPECT_FALSE(player.isShown("pnl_header"));
}

TEST(ReportBox, ReopeningMidRevealStartsOverAtTheNewPace) {
    Driver player;
    DialogManager& dialogs = player.game().dialogs;
    std::vector<std::string> closed;
    dialogs.showDialog(
        route::InfoDialogDelay{.batches = {plainMessage("a"), plainMessage("b"), plainMessage("c")},
                               .onClose = [&] { closed.emplace_back("first"); }});
    // Long enough for the first batch but not for the second.
    player.wait(0.7);
    EXPECT_EQ(player.text("sv_report"), "a");

    // Opened over a report that is still being revealed. The old batches and the old onClose are
    // both replaced, so closing runs "second" alone.
    dialogs.showDialog(route::InfoDialogDelay{.batches = {plainMessage("x"), plainMessage("y")},
                                              .onClose = [&] { closed.emplace_back("second"); },
                                              .delay = 2,
                                              .okText = "Skip"});
    // The new delay of 2 holds for the first batch as well: nothing at 1.9, and "x" at 2.1.
    player.wait(1.9);
    EXPECT_EQ(player.text("sv_report"), "");
    player.wait(0.2);
    EXPECT_EQ(player.text("sv_report"), "x");
    // Looks for the button from the report's own box upwards, as the name btn_close is used in
    // other dialogs too.
    player.tap(player.widget("sv_report").parent()->parent()->get("btn_close"));
    EXPECT_THAT(closed, ElementsAre("second"));
}

} // namespace
} // namespace kestrel
