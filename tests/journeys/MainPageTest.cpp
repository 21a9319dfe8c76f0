/*
 * Plays on the town page after login: its buildings, buttons, level gates, notice dots and
 * floating gains. Values given with player.set belong to the account on the server and reach the
 * page at login or through loadUinfo, while writing to game().user changes the running game alone.
 * Many tests loop over controls, so they close dialogs, go back to the town or clear the toasts
 * between rounds to keep one control's answer from counting for the next.
 */
#include "contracts/GameUI.h"
#include "contracts/shell.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/Town.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

// The town is wider than the screen and scrolls by moving its ground: 0 shows the left edge, and
// more negative values show parts further right.
float townX(Driver& player) {
    return player.widget("img_mainGround").position().x;
}

TEST(MainPage, ABuildingOpensFromItsLevelAndSendsNothingBefore) {
    const struct {
        const char* building;
        int level;
        const char* command;
    } gates[] = {{"img_no", 10, "getMyClub"}, {"img_pk", 18, "getPvp"}, {"img_sky", 25, "getDarkTowerInfo"}};
    Driver player({.size = {640, 1136}});
    player.login();
    for (const auto& [building, level, command] : gates) {
        // Changes the level in the game alone, one below the gate. The game itself must hold the
        // tap back, as the empty list of commands shows.
        player.game().user.ulv = level - 1;
        visitBuilding(player, building);
        EXPECT_TRUE(player.toasted("at Lv." + std::to_string(level))) << building;
        EXPECT_THAT(player.sent(command), IsEmpty());

        player.game().user.ulv = level;
        // A refusal keeps the player in the town, so the loop can go straight on to the next
        // building.
        answerNext(player, command, R"([0, "Closed for the night"])");
        // The visit above has already brought the building into view, so a plain tap reaches it.
        player.tap(building);
        EXPECT_THAT(player.sent(command), SizeIs(1));
        EXPECT_EQ(player.toasts().back(), "Closed for the night");
    }
}

TEST(MainPage, AGatedControlShowsItsLevelUntilThePlayerReachesIt) {
    Driver player;
    // Level 14 lies between the gates: above 10 for img_no, but below 15 for btn_hire and 18 for
    // img_pk.
    player.set("ulv", 14);
    player.login();
    EXPECT_EQ(player.text("btn_hire/lbl_level_gate"), "Lv.15");
    EXPECT_EQ(player.text("img_pk/lbl_level_gate"), "Lv.18");
    EXPECT_FALSE(player.isShown("img_no/lbl_level_gate"));
    player.tap("btn_hire");
    EXPECT_TRUE(player.toasted("Mercenaries join at Lv.15"));

    player.set("ulv", 15);
    // The new level exists on the server only until the page loads the user again.
    player.game().contract<GameUI>().loadUinfo();
    player.settle();
    EXPECT_FALSE(player.isShown("btn_hire/lbl_level_gate"));
    // White leaves the picture in its own colours, so the button is no longer tinted.
    EXPECT_EQ(player.widget("btn_hire").color(), (Rgb{255, 255, 255}));
    EXPECT_TRUE(player.isShown("img_pk/lbl_level_gate"));
}

TEST(MainPage, ADragMovesTheTownWithinItsEdgesAndOpensNothing) {
    Driver player;
    player.login();
    EXPECT_EQ(townX(player), -200);
    // The drag begins on a building on purpose: it must scroll the town and not count as a tap on
    // the building.
    const Point hall = player.widget("pnl_ground/img_new").worldBounds().center();
    player.drag(hall, hall + Point{400, 0});
    // From -200 a drag of 400 would lead to 200, but the town stops at its left edge.
    EXPECT_EQ(townX(player), 0);
    EXPECT_THAT(player.toasts(), IsEmpty());
    player.tap("pnl_ground/img_new");
    EXPECT_TRUE(player.toasted("not open yet"));
    player.drag({635, 500}, {5, 500});
    // From 0 a drag of -630 would lead to -630, but the right edge holds the town at -608.
    EXPECT_EQ(townX(player), -608);
}

TEST(MainPage, EveryControlAnswersInThePlayersLanguage) {
    Driver player({.language = "zh_TW"});
    player.login();
    Game& game = player.game();
    for (const char* control :
         {"btn_rank", "btn_pay", "btn_charge", "pnl_addcharge", "btn_task", "btn_gift", "btn_mail",
          "btn_helper", "btn_mcard", "btn_benefits", "btn_free", "bmf_vip", "img_role"}) {
        player.toasts().clear();
        player.tap(control);
        // A control may answer with a dialog or with another screen, and either counts.
        const bool opened = game.dialogs.isShowing() || game.screens.getCurUIName() != route::MainUI::name;
        EXPECT_TRUE(opened) << control;
        // The Chinese words say that a feature is not open yet, which would mean that the control
        // leads nowhere.
        EXPECT_FALSE(player.toasted("功能暫未開放")) << control;
        game.dialogs.doCleanup();
        player.tap("btn_main");
    }
}

TEST(MainPage, TheArenaTheClubTheEventsAndTheTopUpOpenTheirViews) {
    Driver player;
    // Level 20 is past the gates of img_pk at 18 and img_no at 10, so both buildings open.
    player.set("ulv", 20);
    player.login();
    Game& game = player.game();
    for (const char* control : {"btn_pay", "btn_charge", "pnl_addcharge", "btn_mcard"}) {
        player.tap(control);
        EXPECT_TRUE(game.dialogs.isShowing()) << control;
        game.dialogs.doCleanup();
    }
    for (const char* building : {"img_pk", "img_no", "img_activity"}) {
        visitBuilding(player, building);
        player.settle();
        EXPECT_NE(game.screens.getCurUIName(), route::MainUI::name) << building;
        player.tap("btn_main");
    }
    EXPECT_FALSE(player.toasted("Not available yet"));
}

TEST(MainPage, OnlyOpenEventsAndBannersRaiseFlagsAndTheNoticesLightTheirDots) {
    Driver player;
    player.set("ulv", 18);
    // Mixes ids written as text and as numbers, and entries with time left, with none left and
    // with no time given.
    constexpr auto gifts = R"([1, [1, [{"gid": "5", "stat": "2"}, {"gid": 80002, "tsleft": 0},
                                       {"gid": 80003, "tsleft": 30}, {"gid": 100011}]]])";
    // The page may ask for the gifts more than once on the way in, so the same list is queued
    // three times.
    for (int asked = 0; asked < 3; ++asked)
        player.server().answerNext("getGiftInfoNew", gifts);
    answerNext(player, "getMail", R"([1, [{"id": 1}]])");
    answerNext(player, "friendReqlist", R"([1, [{"uid": 2}]])");
    player.login();

    std::vector<int> raised;
    // Collects the flags that are up, so a failure shows the whole set instead of one wrong flag.
    for (const int flag : {2, 3, 5, 1005, 1011})
        if (player.game().model.eventMarkers.has(flag))
            raised.push_back(flag);
    EXPECT_THAT(raised, ElementsAre(2, 1011));
    for (const char* dot : {"img_new_gift", "img_new_activety", "img_new_friend", "btn_mail/img_new"})
        EXPECT_TRUE(player.isShown(dot)) << dot;

    // An empty object stands for an empty list here, and going back to the town must put the dot
    // out.
    answerNext(player, "getGiftInfoNew", "[1, {}]");
    player.tap("btn_main");
    EXPECT_FALSE(player.isShown("img_new_gift"));
}

TEST(MainPage, TheWinRateIsColouredByItsTrend) {
    const std::pair<double, Rgb> rates[] = {{40, {255, 0, 0}}, {40, {130, 215, 73}}, {60.5, {0, 255, 0}}};
    Driver player;
    player.login();
    MainUI& page = *player.game().screens.find<MainUI>();
    // The starting point for the first comparison. From 50 down to 40 is red, 40 again gets the
    // colour for no change, and 40 up to 60.5 is green, so the order of the rates matters.
    page.setBattleRate(50);
    for (const auto& [rate, color] : rates) {
        page.setBattleRate(rate);
        EXPECT_EQ(page.widget("lbl_rate").color(), color) << rate;
    }
    EXPECT_EQ(page.widget("lbl_rate").shownText(), "Win rate 60.5%");
}

TEST(MainPage, GainsFloatUpOnlyWhileNothingCoversTheTown) {
    Driver player;
    player.login();
    const auto floats = [&player] {
        // Gives an earlier text time to fade. Otherwise a "Gold +777" from the previous call could
        // still be seen and count for this one.
        player.wait(2);
        player.game().screens.find<MainUI>()->battleFinish(777, 0);
        return player.sees("Gold +777");
    };
    EXPECT_TRUE(floats());
    // The menu stays open for the check, and the chat opened after it covers the town as well.
    player.tap("btn_more");
    EXPECT_FALSE(floats());
    player.tap("btn_chat");
    EXPECT_FALSE(floats());
}

TEST(MainPage, TheDesktopSaysThatItHasNoSupportDesk) {
    Driver player;
    player.login();
    player.tap("btn_more");
    for (const char* entry : {"btn_faq", "btn_cs"}) {
        // Both entries give the same words, so the toast of the first must not pass for an answer
        // of the second.
        player.toasts().clear();
        player.tap(entry);
        EXPECT_TRUE(player.toasted("The support desk is not available here")) << entry;
    }
}

} // namespace
} // namespace kestrel
