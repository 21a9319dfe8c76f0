/*
 * Drives the daily checklist dialog as a player would and checks its rows, their order, where
 * their buttons lead, and how counts and countdown pass the server's day change. The fixture
 * reopens the dialog for a fresh state, then finds rows by their text, scrolling as needed, so the
 * tests do not rely on row positions. Several tests prepare the server's next reply or make it
 * fail before the tap that sends the command. Searches only scroll down, so a row above the
 * current view is reached by calling open() again.
 */
#include "contracts/GameUI.h"
#include "contracts/battle.h"
#include "contracts/club.h"
#include "contracts/growth.h"
#include "contracts/guide.h"
#include "contracts/shell.h"
#include "contracts/shop.h"
#include "engine/base/Error.h"
#include "engine/widgets/Label.h"
#include "model/ConfigData.h"
#include "model/User.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/WidgetSearch.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

namespace kestrel {
namespace {

constexpr auto coinRow = "Gold purchases left";

struct Checklist : Journey {
    Checklist() {
        // The countdown runs on the phone's clock, and the server's day begins at 06:00 UTC.
        setenv("TZ", "UTC", 1);
        tzset();
        // These values are set before the player enters, so the game starts with them; a value set
        // later needs loadUinfo(), as the club level test shows.
        player.set("ug", 2000);
        player.set("vip", 3);
        enterAtLevel(player, 20);
    }

    // Closing first makes each call a new opening, which the tests use to get renewed counts. The
    // button lies on the main screen, so any other screen is left before it is tapped.
    void open() {
        game().dialogs.closeDialog(route::Helper::name);
        if (game().screens.getCurUIName() != route::MainUI::name)
            player.tap("pnl_bar/btn_main");
        player.tap("btn_helper");
    }
    bool showing() { return game().dialogs.isShowing(route::Helper::name); }

    // Down the list by about three rows, as a thumb would.
    void swipeUp() {
        // The finger travels from 40 to 340 above the list's bottom edge, 300 units upwards, which
        // brings later rows into view. The wait comes before anyone reads row positions again.
        const Rect list = player.widget("task_list").worldBounds();
        const float middle = list.left() + list.size.width / 2;
        player.drag({middle, list.bottom() + 40}, {middle, list.bottom() + 340});
        player.wait(1);
    }
    static std::string said(const Node& tip) { return dynamic_cast<const Label&>(tip).text(); }
    std::vector<Node*> shownTips() {
        std::vector<Node*> tips;
        // Tips are looked up as "lbl_tip#1", "lbl_tip#2" and so on, and the first number not shown
        // ends the search.
        for (int shown = 1; player.isShown(fmt::format("lbl_tip#{}", shown)); ++shown)
            tips.push_back(&player.widget(fmt::format("lbl_tip#{}", shown)));
        // World coordinates grow upwards here, so the greatest top edge is the topmost row.
        // Without this sort, rowTexts() would report lookup order rather than screen order.
        std::ranges::sort(tips, std::greater{}, [](const Node* tip) { return tip->worldBounds().top(); });
        return tips;
    }
    // Every row's text from the top, scrolling down.
    std::vector<std::string> rowTexts() {
        // Views overlap between swipes, so a text already collected is skipped; two rows with the
        // same text would count once. Collection starts where the list stands, so call this right
        // after open().
        std::vector<std::string> texts;
        for (int swipe = 0; swipe < 3; ++swipe, swipeUp())
            for (const Node* tip : shownTips())
                if (const std::string text = said(*tip); std::ranges::find(texts, text) == texts.end())
                    texts.push_back(text);
        return texts;
    }
    // Scrolled to where its button can be tapped.
    Node& rowSaying(std::string_view text) {
        // Compares the whole text and passes over a row that shows but has no tap point, leaving
        // it to a later swipe. The result is the tip's grandparent, under which the row's button
        // and count are found.
        for (int swipe = 0; swipe < 3; ++swipe, swipeUp())
            for (Node* tip : shownTips())
                if (said(*tip) == text && tapPoint(*tip))
                    return *tip->parent()->parent();
        throw Error("No row says {}", text);
    }
    std::string countIn(std::string_view text) { return rowSaying(text).get<Label>("lbl_times").text(); }
    void goFrom(std::string_view text) { player.tap(rowSaying(text).get<Node>("Button_9")); }

    // On the UTC clock that both the phone and the server keep here.
    double secondsToTheReset() {
        constexpr Whole day = 24 * 3600, reset = 6 * 3600;
        const Whole now = static_cast<Whole>(player.clock().wall());
        // The inner remainder is negative once today's reset has passed, hence the added day. At
        // 07:00 it is 21600 - 25200 = -3600, giving 82800, or 23 hours; at 05:00 it gives 3600,
        // and at 06:00 exactly 0.
        return static_cast<double>(((reset - now % day) % day + day) % day);
    }

    Whole coinPurchasesAllowed() { return game().cfg.cfg_vip.at(user().vip).buycoin; }
};

TEST_F(Checklist, AGiftCodeThenTheCoinRowToTheCoinDialogAndItsCountResetsWithTheServersDay) {
    open();
    const Whole diamonds = user().ug;
    player.tap("btn_cdkey");
    player.fillIn("edt_code", "KESTREL2026");
    player.tap("btn_yes");
    EXPECT_FALSE(game().dialogs.isShowing(route::CDkey::name));
    EXPECT_TRUE(showing()) << "the gift code's box opens above the checklist";
    EXPECT_EQ(user().ug, diamonds + 100);
    expectInStepWithServer(player);

    const Whole allowed = coinPurchasesAllowed();
    EXPECT_EQ(countIn(coinRow), fmt::format("×{}", allowed));
    goFrom(coinRow);
    EXPECT_FALSE(showing());
    ASSERT_TRUE(game().dialogs.isShowing(route::ShopBuyCoin::name));
    const Whole gold = user().ucoin;
    player.tap("btn_buy");
    EXPECT_GT(user().ucoin, gold);
    expectInStepWithServer(player);
    game().dialogs.closeDialog(route::ShopBuyCoin::name);

    open();
    EXPECT_EQ(countIn(coinRow), fmt::format("×{}", allowed - 1));

    // Stops five seconds short of the reset, so the old count must still show. The pattern accepts
    // 1 to 5 seconds because some time may pass while the dialog opens.
    player.clock().jumpWall(secondsToTheReset() - 5);
    open();
    EXPECT_THAT(player.text("lbl_time"), testing::MatchesRegex("00:00:0[1-5]"));
    EXPECT_EQ(countIn(coinRow), fmt::format("×{}", allowed - 1));
    player.wait(5);
    EXPECT_EQ(player.text("lbl_time"), "Reset!");
    // The open dialog only says that the reset came; the next opening brings the full count and a
    // countdown of nearly 24 hours.
    open();
    EXPECT_THAT(player.text("lbl_time"), testing::MatchesRegex("23:59:5[0-9]"));
    EXPECT_EQ(countIn(coinRow), fmt::format("×{}", allowed));
    expectInStepWithServer(player);
}

TEST_F(Checklist, RowsWithSomethingLeftComeFirstFewestFirstAndTheLaterRowFirstAmongEquals) {
    // Keys 4, 7 and 11 tie at one left and keys 1 and 3 at none, which exercises the order among
    // equals. Ten entries yield seven rows, so some, such as one whose key is no number, get no
    // row.
    answerNext(player, "dailyHelper", R"([1, {"1": {"count": 0}, "2": {"count": 3}, "3": {"count": 0},
        "4": {"count": 1}, "6": {"count": 5}, "7": {"count": 1}, "11": {"count": 1}, "12": {"count": 2},
        "13": {"count": 4}, "x": {"count": 9}}])");
    open();
    EXPECT_THAT(rowTexts(),
                ElementsAre("Elite dungeon sweeps left", "Club worships left", "Boss sweep purchases left",
                            "Boss sweeps left", "Caravan raids left", coinRow, "Quick battles left"));
    // rowTexts() has left the list scrolled down, and the coin row is still found because it
    // stands next to last. With nothing left, a label takes the place of its button.
    EXPECT_EQ(countIn(coinRow), "×0");
    EXPECT_FALSE(rowSaying(coinRow).get<Node>("Button_9").isShown());
    EXPECT_TRUE(rowSaying(coinRow).get<Node>("Label_4").isShown());
}

TEST_F(Checklist, EachWayLeadsToItsScreenOrSaysWhyNot) {
    struct Case {
        std::string row;
        std::string toast;
        bool staysOpen;
        std::string screen;
    };
    const Case cases[] = {
        {"Quick battles left", "", false, route::BattleUI::name},
        {"Boss sweeps left", "", false, route::BattleUI::name},
        {"Club worships left", "", false, route::ClubUI::name},
        {"Elite dungeon sweeps left", "The Elite Dungeon opens at Lv.35", false, route::MainUI::name},
    };
    for (const Case& way : cases) {
        SCOPED_TRACE(way.row);
        // Cleared for each case, so a toast from an earlier row cannot satisfy a later one.
        player.toasts().clear();
        open();
        goFrom(way.row);
        EXPECT_EQ(showing(), way.staysOpen);
        EXPECT_EQ(game().screens.getCurUIName(), way.screen);
        EXPECT_TRUE(way.toast.empty() || player.toasted(way.toast));
    }
    // Kept out of the table because this row opens a purchase box instead of leading to a screen.
    open();
    goFrom("Boss sweep purchases left");
    EXPECT_FALSE(showing());
    EXPECT_TRUE(player.sees("Buy a Sweep"));
    expectInStepWithServer(player);
}

TEST_F(Checklist, BelowTheClubsLevelAClubRowSaysSoAndTheChecklistStaysOpen) {
    player.set("ulv", 9);
    // The level changed after the player entered, so the client must load it before the row can
    // judge it.
    game().contract<GameUI>().loadUinfo();
    player.settle();
    open();
    goFrom("Club worships left");
    EXPECT_TRUE(player.toasted("Clubs open at level 10"));
    EXPECT_TRUE(showing());
}

TEST_F(Checklist, ARefusedOrLostCountKeepsTheRowsOfTheLastOpening) {
    open();
    const std::vector<std::string> rows = rowTexts();
    // An empty list would make the comparison below pass without proving anything.
    ASSERT_THAT(rows, Not(IsEmpty()));
    // The dialog is closed before each attempt, so every press is a real opening whose count
    // request then fails.
    expectRefusedThenLostChangeNothing({.command = "dailyHelper",
                                        .before = [this] { game().dialogs.closeDialog(route::Helper::name); },
                                        .press = tapping({"btn_helper"})},
                                       [&] { EXPECT_EQ(rowTexts(), rows); });
}

} // namespace
} // namespace kestrel
