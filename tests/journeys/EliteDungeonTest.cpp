/*
 * Plays the elite dungeon as a player would, through its tabs, arrows and buttons: floors are
 * fought, swept and reset for diamonds, then the view is opened on staged replies that are
 * finished, refused or incomplete. The tests share a fixture that logs a champion in, and a sweep
 * that ends with its report on show. A reply is staged before the tap or opening that asks for it.
 */
#include "model/Model.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"

namespace kestrel {
namespace {

class EliteDungeon : public Journey {
protected:
    void SetUp() override {
        setUpChampion(player, 60);
        player.set("vip", 2);
        // One reset at 50 diamonds leaves 50, enough to pay again, so a second charge would show
        // in the balance.
        player.set("ug", 100);
        pauseIdleLoop(player);
        player.login();
    }

    bool selected(std::string_view tab) { return dynamic_cast<Button&>(player.widget(tab)).selected(); }

    void sweep() {
        player.tap("btn_saodang");
        player.tap("btn_yes");
        player.waitUntil([this] { return player.sees("So easy"); }, "the end of the report", 5);
    }
};

TEST_F(EliteDungeon, FloorsAreWonSweptAndReset) {
    openEliteDungeon(player);
    EXPECT_FALSE(player.isShown("Img_lock1"));
    player.tap("btn_difficulty_2");
    EXPECT_TRUE(player.toasted("not unlocked"));
    EXPECT_TRUE(selected("btn_difficulty_1")) << "a refused difficulty keeps the tab where it was";
    EXPECT_FALSE(selected("btn_difficulty_2"));
    for (const char* next : {"Normal, floor 2", "Normal, floor 3"}) {
        player.tap("btn_began");
        EXPECT_FALSE(player.isShown("btn_saodang"));
        watchFight(player);
        EXPECT_EQ(player.text("lbl_flood"), next);
    }
    EXPECT_THAT(player.sent("pvt"), ElementsAre("[1001]", "[1002]"));
    // From floor 3 a step left shows floor 2, already won; two steps right pass floor 3 and show
    // floor 4, which waits on it.
    player.tap("btn_left");
    EXPECT_EQ(player.text("lbl_over"), "Done for today");
    EXPECT_EQ(player.text("lbl_name"), player.game().user.uname);
    player.tap("btn_right");
    player.tap("btn_right");
    EXPECT_EQ(player.text("lbl_over"), "Clear the floor below");

    sweep();
    EXPECT_THAT(player.text("sv_report"), HasSubstr("Defeated Normal Nightfang"));
    player.tap("btn_close");
    expectInStepWithServer(player);

    EXPECT_EQ(player.text("btn_saodang"), "Reset");
    player.tap("btn_saodang");
    EXPECT_TRUE(player.sees("for 50 diamonds"));
    player.tap("btn_yes");
    EXPECT_EQ(player.game().user.ug, 50) << "the reset's price is spent as the server takes it";
    sweep();
    EXPECT_EQ(player.game().user.ug, 50);
    expectInStepWithServer(player);
}

TEST_F(EliteDungeon, OpensAtTheHardestFrontierAndCountsTheWaitDown) {
    // Numbers come partly as text. Both 1013 and 2013 lie past floor 12, so the view must stop at
    // Hard, floor 12, with no arrow right.
    answerNext(player, "getMyPvtInfo",
               R"([1, {"pvtleft": "2", "maxtid1": 1013, "maxtid2": "2013", "maxtid3": 3000}])");
    openEliteDungeon(player);
    EXPECT_EQ(player.text("lbl_flood"), "Hard, floor 12");
    EXPECT_FALSE(player.isShown("btn_right"));
    EXPECT_TRUE(player.isShown("Img_lock3"));
    player.waitUntil([&] { return player.sees("00:00:00"); }, "the end of the wait", 4);
    // One more tick past zero takes the countdown away.
    player.wait(1.1);
    EXPECT_FALSE(player.isShown("lbl_time"));
}

TEST_F(EliteDungeon, SurvivesMissingProgressAMissingLogAndAnUnknownFloor) {
    answerNext(player, "getMyPvtInfo", R"([0, "Later"])");
    openEliteDungeon(player);
    player.tap("btn_difficulty_1");
    EXPECT_FALSE(player.isShown("btn_began"));

    answerNext(player, "pvtQuickAll", "[1, {}]");
    sweep();
    player.tap("btn_close");

    // An unknown floor still pays: the text "4" counts as four, item 9999 adds nothing to the bag,
    // and the count that is an object becomes piece 777.
    answerNext(player, "pvtQuickAll", R"([1, {"log": [{"tid": 1099, "item": [
        {"itemid": 51, "count": "4"}, {"itemid": 9999, "count": 1},
        {"itemid": 6, "count": {"eid": 777, "ceid": 11010, "etype": 1, "ejob": 1, "lv": 5}}]}]}])");
    sweep();
    const Inventory& inventory = player.game().model.inventory;
    EXPECT_EQ(inventory.getItemCount(51), 4);
    EXPECT_EQ(inventory.getItemCount(9999), 0);
    EXPECT_NE(player.game().user.findEquip(777), nullptr);
}

} // namespace
} // namespace kestrel
