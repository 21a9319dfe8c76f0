// Every entrance of the town, the two bars and the menus that they open leads a strong player somewhere: a
// screen, a dialog, an alert or the chat window, and never to the toast of a view that is not there.
#include "contracts/GameUI.h"
#include "contracts/chat.h"
#include "contracts/shell.h"
#include "contracts/social.h"
#include "engine/widgets/ListView.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"
#include "tools/drive/Town.h"
#include "tools/drive/WidgetSearch.h"

#include <set>

namespace kestrel {
namespace {

constexpr auto notAvailable = "Not available yet";

struct Entrances : Journey {
    Entrances() {
        setUpChampion(player, 100);
        player.login();
    }

    // The screen, the dialogs, an alert and the chat window that the player sees.
    std::set<std::string> shownViews() {
        std::set<std::string> shown{game().screens.getCurUIName()};
        for (const std::string& name : game().dialogs.names())
            if (game().dialogs.isShowing(name))
                shown.insert(name);
        if (game().alerts.isShowing())
            shown.insert("an alert");
        if (game().contract<ChatContract>().isWindowShown())
            shown.insert("the chat window");
        return shown;
    }

    void backToTown() {
        game().alerts.closeAlert();
        game().dialogs.doCleanup();
        game().contract<ChatContract>().switchTo(false);
        player.frame();
        if (game().screens.getCurUIName() != route::MainUI::name)
            player.tap("pnl_bar/btn_main");
        player.settle();
    }

    // From the town and whatever `reach` opens, the press shows something else and says nothing of a missing
    // view; then the player is back in town.
    void expectOpens(const std::string& entrance, const std::function<void()>& reach,
                     const std::function<void()>& press) {
        reach();
        player.settle();
        const std::set<std::string> before = shownViews();
        player.toasts().clear();
        press();
        player.settle();
        EXPECT_NE(shownViews(), before)
            << entrance << " opened nothing; toasts: " << testing::PrintToString(player.toasts());
        EXPECT_FALSE(player.toasted(notAvailable)) << entrance;
        backToTown();
    }

    void expectTapOpens(const std::string& path) {
        expectOpens(
            path, [] {}, [this, path] { player.tap(path); });
    }

    // Each of the widgets of that name that the view shows, pressed one by one from the town.
    void expectEachOpens(const std::function<void()>& openView, const std::string& path) {
        openView();
        player.settle();
        const std::size_t count = findShown(player.engine().stage.scene(), path).size();
        backToTown();
        ASSERT_GT(count, 0U) << path;
        for (std::size_t index = 0; index < count; ++index)
            expectOpens(fmt::format("{} #{}", path, index + 1), openView,
                        [&] { player.tap(*findShown(player.engine().stage.scene(), path).at(index)); });
    }
};

TEST_F(Entrances, EveryBuildingOfTheTownOpensItsFeatureButTheTwoThatAreNotBuilt) {
    for (const char* building : {"img_shop", "img_ronglian", "img_activity", "img_sky", "img_pk", "img_no"})
        expectOpens(
            building, [] {}, [&] { visitBuilding(player, building); });

    const std::pair<const char*, const char*> closed[] = {{"pnl_ground/img_new", "not open yet"},
                                                          {"img_cvc", "Homesteads are coming soon"}};
    for (const auto& [building, saying] : closed) {
        player.toasts().clear();
        visitBuilding(player, building);
        EXPECT_TRUE(player.toasted(saying)) << building;
        EXPECT_EQ(shownViews(), std::set<std::string>{route::MainUI::name}) << building;
    }
}

TEST_F(Entrances, EveryControlOfTheMainPageAndTheBottomBarOpensItsView) {
    for (const char* control :
         {"btn_battle",        "btn_rank", "btn_pay",           "btn_charge",      "pnl_addcharge",
          "btn_task",          "btn_gift", "btn_more",          "btn_mail",        "img_chatback",
          "img_header",        "img_role", "btn_helper",        "btn_mcard",       "btn_benefits",
          "btn_free",          "bmf_vip",  "pnl_bar/btn_equip", "pnl_bar/btn_bag", "pnl_bar/btn_hire",
          "pnl_bar/btn_battle"})
        expectTapOpens(control);

    player.tap("pnl_bar/btn_bag");
    player.tap("pnl_bar/btn_main");
    EXPECT_EQ(game().screens.getCurUIName(), route::MainUI::name);
}

TEST_F(Entrances, TheTopBarAboveTheShopOpensTheProfile) {
    visitBuilding(player, "img_shop");
    player.settle();
    player.tap("pnl_header");
    EXPECT_TRUE(game().dialogs.isShowing(route::PlayerInfo::name));
}

TEST_F(Entrances, EveryEntryOfTheMoreMenuOpensItsView) {
    // The desktop has no support desk: those two entries are the phone's alone.
    for (const char* entry : {"btn_message", "btn_tool", "btn_friend", "btn_charge", "btn_fb", "btn_chat",
                              "btn_logout", "btn_language"})
        expectOpens(entry, tapping({"btn_more"}), [&] { player.tap(entry); });

    player.tap("btn_more");
    player.tap("btn_close");
    EXPECT_FALSE(game().dialogs.isShowing());
}

TEST_F(Entrances, EveryTopListOfTheRankingOverviewOpens) {
    expectEachOpens(tapping({"btn_rank"}), "btn_type");
}

TEST_F(Entrances, EveryEventOfTheEventListOpens) {
    expectEachOpens([this] { visitBuilding(player, "img_activity"); }, "scv_list/pnl_gift");
}

TEST_F(Entrances, EveryShortcutOfTheDailyChecklistAndTheGrowthTasksLeadsOn) {
    expectEachOpens(tapping({"btn_helper"}), "task_list/Button_9");
    expectEachOpens(tapping({"btn_task"}), "btn_go");
}

} // namespace
} // namespace kestrel
