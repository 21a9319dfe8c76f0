/*
 * Plays the events that rank players: mounts (5), power (7) and equipment (11). The worship tests
 * run against the practice server and check that one worship a day is rewarded and that a failed
 * one costs nothing. The display tests script the reply to the event's Info command before opening
 * it, because the dialog asks for its list on opening. Tests that go through several cases close
 * the dialog after each, so that the next opening asks anew.
 */
#include "contracts/events.h"
#include "contracts/medals.h"
#include "contracts/mount.h"
#include "engine/widgets/ListView.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"

namespace kestrel {
namespace {

class RankingEvents : public Journey {
protected:
    void SetUp() override {
        enterAtLevel(player, 30);
        player.wait(1);
    }

    void openEvent(int number) {
        game().contract<EventContract>().openEvent(number);
        player.settle();
    }

    // Gold is counted apart from the bag.
    Whole owned(int itemid) {
        return itemid == ItemId::gold ? user().ucoin : game().model.inventory.getItemCount(itemid);
    }

    // Counts from 0, while the #1 in widget names counts from 1: row(0) is the place that
    // "lst_top/lbl_name#1" reads.
    WidgetDelegate row(int index) { return dynamic_cast<ListView&>(player.widget("lst_top")).row(index); }
};

// The two that worship: the mount's aims at a leader, the equipment's at all three.
struct WorshipCase {
    // The command is what the worship button sends, alreadyDone the exact toast for a second try
    // on the same day, and itemid the good whose count has to grow.
    int event;
    std::string command;
    std::string alreadyDone;
    int itemid;
};

const WorshipCase worshipCases[] = {
    {5, "prayhrose", "You can worship once a day.", ItemId::mountStone},
    {11, "Act11pray", "You have worshipped today.", ItemId::gold},
};

TEST_F(RankingEvents, AWorshipIsRewardedOnceADayAndRefusedTheSecondTime) {
    for (const WorshipCase& kind : worshipCases) {
        SCOPED_TRACE(kind.event);
        openEvent(kind.event);
        // The amount is taken after opening and before the tap, and only growth is asked for, so
        // the test doesn't depend on the size of the reward.
        const Whole before = owned(kind.itemid);
        player.tap("btn_worship#1");
        EXPECT_GT(owned(kind.itemid), before);
        expectInStepWithServer(player);
        // One worship uses up the day for all three places, not just for the one tapped.
        for (const char* place : {"btn_worship#1", "btn_worship#2", "btn_worship#3"})
            EXPECT_EQ(player.text(place), "Worshipped");

        player.forgetCommands();
        player.toasts().clear();
        // Taps another place than the first time. The client knows the answer already: exactly one
        // toast and no command.
        player.tap("btn_worship#3");
        EXPECT_THAT(player.toasts(), ElementsAre(kind.alreadyDone));
        EXPECT_THAT(player.commandNames(), IsEmpty());

        // The next opening hears it from the server, which also refuses a second worship.
        player.tap("btn_close");
        openEvent(kind.event);
        EXPECT_EQ(player.text("btn_worship#2"), "Worshipped");
        // Goes past the dialog to test the server's own refusal, status 0. Value counts from 1
        // here: [2] is the list in the reply and [1] its first row. Only the mount's command takes
        // the leader's uid; the other is sent without arguments.
        const Json::Array leader{Value(player.ask("Act5Info"))[2][1]["uid"].whole()};
        EXPECT_EQ(Value(player.ask(kind.command, kind.event == 5 ? leader : Json::Array{})).status(), 0);
        player.tap("btn_close");
        expectInStepWithServer(player);
    }
}

TEST_F(RankingEvents, TheMountWorshipNamesTheLeaderAndHisMountBeforeTheReward) {
    openEvent(5);
    // The label reads like "Lv.40 Tamsin", and cutting after the first space leaves the name,
    // including any spaces within it. Without a space, find() gives npos, npos + 1 wraps to 0 and
    // the whole line is kept.
    const std::string line = player.text("lst_top/lbl_name#1");
    const std::string leader = line.substr(line.find(' ') + 1);
    player.toasts().clear();
    player.tap("btn_worship#1");
    // ElementsAre also fixes the number and the order of the toasts: the worship first, then what
    // it brought.
    EXPECT_THAT(player.toasts(), ElementsAre(fmt::format("You worshipped {}'s {} and received:", leader,
                                                         player.text("lst_top/lbl_mount#1")),
                                             "Received Mount Stone ×2"));
}

TEST_F(RankingEvents, ARefusedOrLostWorshipChangesNothing) {
    for (const WorshipCase& kind : worshipCases) {
        SCOPED_TRACE(kind.event);
        const Whole before = owned(kind.itemid);
        expectRefusedThenLostChangeNothing({.command = kind.command,
                                            .before = [&] { openEvent(kind.event); },
                                            .press = tapping({"btn_worship#1"}),
                                            .after = tapping({"btn_close"})},
                                           [&] {
                                               // The button must still offer the worship, since a
                                               // failed try doesn't use up the day.
                                               EXPECT_EQ(player.text("btn_worship#1"), "Worship");
                                               EXPECT_EQ(owned(kind.itemid), before);
                                           });
    }
}

TEST_F(RankingEvents, TheTimeLineSaysWhenTheListIsFinal) {
    struct Case {
        int event;
        std::string reply;
        std::string shown;
    };
    // 90000 seconds are a day (86400) and an hour (3600), hence "1d 1h". Zero and a negative rest
    // both count as over. The empty list in each reply brings up the line that nobody is ranked.
    const Case cases[] = {
        {5, "[1, {}, 3600, 0]", "Time left: 1h"},
        {7, "[1, {}, 0]", "The event is over (final ranking)"},
        {11, "[1, {}, -5, 0]", "The event is over (final ranking)"},
        {11, "[1, {}, 90000, 0]", "Ends in 1d 1h"},
    };
    for (const Case& shown : cases) {
        answerNext(player, fmt::format("Act{}Info", shown.event), shown.reply);
        openEvent(shown.event);
        EXPECT_EQ(player.text("lbl_time"), shown.shown) << shown.reply;
        EXPECT_TRUE(player.sees("Nobody has made the ranking yet."));
        player.tap("btn_close");
    }
}

// Jobs 2, 2, 1, 3, 1: the first of each job is its best. Over, the list shows the power at the end.
TEST_F(RankingEvents, ThePowerRankingMarksTheBestOfEachJobAndEndsOnTheFinalPowers) {
    const std::string list = R"([{"name": "A", "zhanli": 9, "pzhanli": 90, "ujob": 2},
        {"name": "B", "zhanli": 8, "pzhanli": 80, "ujob": 2}, {"name": "C", "zhanli": 7, "pzhanli": 70, "ujob": 1},
        {"name": "D", "zhanli": 6, "pzhanli": 60, "ujob": 3}, {"name": "E", "zhanli": 5, "pzhanli": 50, "ujob": 1}])";
    // With 60 seconds left the first row shows zhanli, 9; with none left it shows pzhanli, 90. The
    // marks are the same in both cases, as the order of the rows decides them: E has job 1 like C,
    // but stands below him.
    for (const auto& [secondsLeft, firstPower] : {std::pair{60, "9"}, std::pair{0, "90"}}) {
        answerNext(player, "Act7Info", fmt::format("[1, {}, {}]", list, secondsLeft));
        openEvent(7);
        std::vector<bool> best;
        for (int index = 0; index < 5; ++index)
            best.push_back(row(index)["img_best"].isShown());
        EXPECT_THAT(best, ElementsAre(true, false, true, true, false));
        EXPECT_EQ(player.text("lst_top/lbl_par#1"), firstPower);
        player.tap("btn_close");
    }
}

TEST_F(RankingEvents, ListsShowNoMorePlacesThanTheEventAndSkipWhatTheTablesLack) {
    // Four players are sent and three places shown, so Hale is missing. Brynn's hlv of 99 has no
    // mount in the tables: his label stays empty and no error is reported.
    answerNext(player, "Act5Info", R"([1, [
        {"uid": 12, "uname": "Brynn", "ulv": 48, "hlv": 99, "star": 0},
        {"uid": 13, "uname": "Tamsin", "ulv": 40, "hlv": 3, "star": 1},
        {"uid": 14, "uname": "Corvin", "ulv": 30, "hlv": 2, "star": 0},
        {"uid": 15, "uname": "Hale", "ulv": 20, "hlv": 1, "star": 0}], 60, 0])");
    openEvent(5);
    EXPECT_TRUE(player.sees("Lv.40 Tamsin"));
    EXPECT_FALSE(player.sees("Lv.20 Hale"));
    EXPECT_EQ(player.text("lst_top/lbl_mount#1"), "");
    EXPECT_THAT(player.errors(), IsEmpty());
    player.tap("btn_close");

    // Neither the equipment nor the gift is known to the tables. The gift falls back to its
    // number, "31337 ×2", and as it is the only one, the second gift label is hidden.
    answerNext(player, "Act11Info", R"([1, [
        {"uid": 12, "equip": {"ceid": 424242}, "score": 5, "ulv": 9, "uname": "Brynn"}], 60, 0,
        [[{"itemid": 31337, "count": 2}]]])");
    openEvent(11);
    EXPECT_TRUE(player.sees("31337 ×2"));
    EXPECT_FALSE(row(0)["lbl_gift_2"].isShown());
    EXPECT_THAT(player.errors(), IsEmpty());
}

TEST_F(RankingEvents, TheWaysOnwardLeadToTheMountAndTheMedalPrayer) {
    openEvent(7);
    // The level is changed in the client's copy after the event has opened, so the limit is
    // checked at the tap. It has to be raised again for the second tap to lead on.
    user().ulv = 14;
    player.forgetCommands();
    player.tap("btn_get");
    EXPECT_TRUE(player.toasted("Medals unlock at Lv.15"));
    EXPECT_THAT(player.commandNames(), IsEmpty());
    user().ulv = 30;
    player.tap("btn_get");
    EXPECT_TRUE(game().dialogs.isShowing(route::PartnerGetPet::name));
    EXPECT_TRUE(game().dialogs.isShowing(route::Activity7::name));
    // The medal dialog opens above the event and leaves it open, so both are closed here by name.
    // The way to the mount below differs: it closes its event itself.
    game().dialogs.closeDialog(route::PartnerGetPet::name);
    game().dialogs.closeDialog(route::Activity7::name);
    player.settle();

    openEvent(5);
    player.tap("btn_go");
    EXPECT_TRUE(game().dialogs.isShowing(route::PetUpgrade::name));
    EXPECT_FALSE(game().dialogs.isShowing(route::Activity5::name));
}

} // namespace
} // namespace kestrel
