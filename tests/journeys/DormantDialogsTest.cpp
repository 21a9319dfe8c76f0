/*
 * Opens the older reward list, the older event list and the login gift directly by their routes
 * and checks that they still work against the server. The tests cover which rewards are listed and
 * in what order, when the event list is requested, how visits are counted and reported on closing,
 * and that a gift is paid once a day. Prepared replies and forced failures are set up before the
 * tap they apply to.
 */
#include "contracts/events.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/RichText.h"
#include "model/User.h"
#include "tests/journeys/Journey.h"

namespace kestrel {
namespace {

class DormantDialogs : public Journey {
protected:
    void SetUp() override {
        enterAtLevel(player, 20);
        player.wait(1);
    }

    std::vector<std::string> giftTitles() {
        auto& list = dynamic_cast<ListView&>(player.widget("scv_list"));
        std::vector<std::string> titles;
        for (int index = 0; index < list.rowCount(); ++index)
            titles.push_back(WidgetDelegate(list.row(index)).richText("pnl_info1").shownText());
        return titles;
    }

    void openEventList(route::EventListDialog::Tab tab) {
        game().dialogs.showDialog(route::EventListDialog{.tab = tab});
        player.settle();
    }
};

TEST_F(DormantDialogs, TheOlderRewardListShowsNoEventAndListsTheHighNumbersOnlyAfterAClaim) {
    // The name repeats the id, so the row titles tell directly which records are listed and in
    // what order.
    const auto record = [](int gid, int stat) {
        return fmt::format(R"({{"gid": {}, "name": "{}", "pindex": 1, "stat": {}}})", gid, gid, stat);
    };
    const std::string records =
        fmt::format("[{}, {}, {}, {}, {}, {}, {}]", record(3002, 0), record(15001, 0), record(1001, 1),
                    record(80001, 1), record(100005, 0), record(4007, 2), record(12000, 0));
    game().dialogs.showDialog(route::Gift{Value::parse(fmt::format("[1, {}, 1]", records))});
    player.settle();
    // State 2 comes first, then 1, then 0. Both 80001 and 100005 are in the data but get no row
    // yet.
    EXPECT_THAT(giftTitles(), ElementsAre("4007", "1001", "15001", "12000", "3002"));

    // The reply returns the same records, so the row for 100005 appears because of the claim and
    // not because of new data; 80001 still gets none.
    answerNext(player, "getGiftNew", fmt::format(R"([1, [], [1, {}, 1]])", records));
    player.tap("btn_get");
    EXPECT_THAT(player.sent("getGiftNew"), ElementsAre("[1001]"));
    EXPECT_THAT(giftTitles(), ElementsAre("4007", "1001", "15001", "12000", "100005", "3002"));
}

TEST_F(DormantDialogs, TheOlderEventListShowsTheNewsWithoutTheListAndReportsItsVisitsOnce) {
    player.server().editServerInformation(
        [](Json& information) { information.set("news", R"({RTE("Lanterns tonight", 25)})"); });
    // Drops what was sent while entering, so the checks below count only the commands of this
    // dialog.
    player.forgetCommands();
    openEventList(route::EventListDialog::Tab::news);
    EXPECT_THAT(player.sent("getGiftInfoNew"), IsEmpty());
    EXPECT_TRUE(player.sees("Lanterns tonight"));
    EXPECT_FALSE(player.isShown("btn_pvm"));

    player.tap("btn_activity");
    EXPECT_THAT(player.sent("getGiftInfoNew"), SizeIs(1));
    player.tap("btn_pvm");
    EXPECT_TRUE(player.toasted("The world boss opens at Lv.35"));
    refuseNext(player, "logTimes");
    player.tap("btn_close");
    EXPECT_THAT(player.sent("logTimes"), ElementsAre("[0,0]"));
    EXPECT_TRUE(player.toasted(refusal));

    // A refusal starts the counts again; a lost report keeps them.
    openEventList(route::EventListDialog::Tab::events);
    player.server().goDown();
    player.tap("btn_close");
    player.settle();
    EXPECT_TRUE(player.sees(unreachableServer));
    player.server().comeBack();
    // The message about the lost server has to go before the dialog can be opened and used again.
    game().alerts.closeAlert();
    openEventList(route::EventListDialog::Tab::events);
    player.tap("btn_close");
    // Opening on the news counted no visit, hence "[0,0]". The first opening on the events gives
    // "[1,0]", whose report is lost, so the next one adds to it and sends "[2,0]".
    EXPECT_THAT(player.sent("logTimes"), ElementsAre("[0,0]", "[1,0]", "[2,0]"));
}

TEST_F(DormantDialogs, TheLoginGiftIsClaimedOnceADayAndItsCloserIsCalledBack) {
    int closed = 0;
    // The callback refers to the local counter, so the dialog has to be closed before this test
    // ends.
    game().dialogs.showDialog(route::LoginGift{[&closed] { ++closed; }});
    player.settle();
    const Whole gold = user().ucoin;
    const Whole diamonds = user().ug;
    player.tap("btn_getgift");
    EXPECT_TRUE(player.toasted("Got gold ×4000, diamonds ×10"));
    EXPECT_EQ(user().ucoin, gold + 4000);
    EXPECT_EQ(user().ug, diamonds + 10);
    expectInStepWithServer(player);

    player.tap("btn_getgift");
    EXPECT_TRUE(player.toasted("Already claimed today."));
    player.tap("btn_close");
    // Neither claim may call back; only closing does, and exactly once.
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace kestrel
