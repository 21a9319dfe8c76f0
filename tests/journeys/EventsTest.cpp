/*
 * Plays the town's event list and the dialogs behind its rows through a driven player. The fixture
 * enters at level 20, opens the list and taps rows by index; the tests then judge by the commands
 * sent, the dialogs or screens shown and the toasts. Some tests take the server's own list, others
 * put a reply in its place with answerNext before the list opens. FestivalProbe stands in for an
 * event dialog and writes into shownRecords, which outlives a single test and so must be cleared
 * before use.
 */
#include "contracts/events.h"
#include "contracts/battle.h"
#include "contracts/forge.h"
#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "features/events/EventDialog.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"

namespace kestrel {
namespace {

// Each reply that it was shown, by the name of its record.
std::vector<std::string> shownRecords;

// Only its name matters here: the probe's button sends it, and the last part of that test looks
// for it among the commands.
struct MonthCards {
    static constexpr auto name = "getMcardInfo";
};

// A dialog of event 17 beside the event's own, opened as the event contract opens it.
struct Activity17Probe {
    static constexpr auto name = "Activity17Probe";
    Value reply;
};

// An event dialog as the events build them, over a layout that has a close button.
class FestivalProbe final : public EventDialog<Activity17Probe> {
    using EventDialog::EventDialog;
    std::string_view layout() const override { return "res/ui/vip_monthcard.json"; }
    void build() override {
        onClick("btn_buy_1", [this] { act(MonthCards{}); });
    }
    // The name lies in the second part of the payload, so a dialog that were given less than the
    // whole reply would not find it.
    void show(const Value& reply) override { shownRecords.push_back(reply[2]["name"].text()); }
};

class Events : public Journey {
protected:
    void SetUp() override {
        enterAtLevel(player, 20);
        player.wait(1);
    }

    // The fair stands east in the town.
    void openList() {
        // The town may already stand at the fair, so it is dragged only when the building cannot
        // be tapped. The finger moves left, from x 560 to 100, to bring the east into view.
        if (!player.canTap("img_activity"))
            player.drag({560, 560}, {100, 560});
        player.tap("img_activity");
        player.settle();
    }

    // The cast is to a reference, so a widget of another type throws instead of giving a null
    // pointer.
    ListView& list() { return dynamic_cast<ListView&>(player.widget("scv_list")); }

    void tapRow(int index) {
        // Row 3 starts at 3 * 180 = 540. The row is looked up again after the scroll has settled,
        // not before.
        list().scrollTo(static_cast<float>(index) * rowPitch);
        player.settle();
        player.tap(list().row(index));
        player.settle();
    }

    std::string caption(int row) { return WidgetDelegate(list().row(row)).richText("lbl_name").shownText(); }

    // The server's records of the list, in the order of the rows.
    std::vector<Value> listedRecords() {
        // Value counts from one: in a reply such as [1, [records], ...] the records are at 2.
        const Value reply(player.ask("getGiftInfoNew"));
        std::vector<Value> records;
        // Gids from 80000 to 89999 and from 100000 up are kept: 80004 and 100004 stay, 1003 and
        // 90000 are dropped.
        for (const Value& record : reply[2].list())
            if (const Whole gid = record["gid"].whole(); (gid >= 80000 && gid < 90000) || gid >= 100000)
                records.push_back(record);
        // The rising order puts the events of the 80000s before the banners, so the loop over the
        // rows can stop at the first banner.
        std::ranges::sort(records, {}, [](const Value& record) { return record["gid"].whole(); });
        return records;
    }

    static constexpr float rowPitch = 180;
};

TEST_F(Events, EachOpenEventAsksForItsRecordAndOpensItsDialogOrToastsThatItHasNone) {
    EXPECT_TRUE(player.isShown("img_new_activety"));
    openList();
    EXPECT_FALSE(player.game().model.eventMarkers.eventDot());
    const std::vector<Value> records = listedRecords();
    // Rows and records are matched by index below, so a differing count must end the test here.
    ASSERT_EQ(list().rowCount(), static_cast<int>(records.size()));
    for (int index = 0; index < list().rowCount(); ++index) {
        const Whole gid = records[index]["gid"].whole();
        if (gid >= 100000)
            break;
        // Both logs are emptied for each row; otherwise an earlier row's command or toast would
        // answer for this one.
        player.forgetCommands();
        player.toasts().clear();
        tapRow(index);
        // A positive tsleft is the time until the event opens, and the tap on such a row must send
        // nothing.
        const bool open = records[index]["tsleft"].whole() <= 0;
        // The last four digits are the event's number: gid 80004 asks with Act4Info and opens
        // Activity4.
        const std::string command = fmt::format("Act{}Info", gid % 10000);
        const std::string dialog = fmt::format("Activity{}", gid % 10000);
        if (!open) {
            EXPECT_THAT(player.commandNames(), IsEmpty()) << gid;
            continue;
        }
        ASSERT_THAT(player.commandNames(), Not(IsEmpty())) << gid;
        // Only the first command is compared, as a dialog that opens may send more of its own.
        // Without a dialog the record's command must be the only one.
        EXPECT_EQ(player.commandNames().front(), command) << gid;
        const bool shown = player.game().dialogs.isShowing(dialog);
        // Exactly one of the two must happen: the dialog shows or the toast says that there is
        // none.
        EXPECT_NE(shown, player.toasted("Not available yet")) << gid;
        if (!shown) {
            EXPECT_EQ(player.commandNames(), std::vector{command}) << gid;
        }
        player.game().dialogs.closeDialog(dialog);
        player.settle();
    }
    list().scrollToStart();
    EXPECT_EQ(caption(0), "Top-up Rewards");
}

TEST_F(Events, BannersLeadToTheirScreensAndTheUnknownOnesNowhere) {
    answerNext(player, "getGiftInfoNew", R"([1,
        [{"gid": 100004, "pindex": 104}, {"gid": 100099, "pindex": 31337}, {"gid": 80004, "pindex": 4, "tsleft": 59},
         {"gid": 1003, "pindex": 3, "stat": 2}, {"gid": 90000}, {"gid": 110000}, {"gid": 89999, "pindex": 9}],
        0, 0, {"all": 1, "now": 0}, 0])");
    openList();
    // Seven records leave four rows, in the order 80004, 89999, 100004, 100099. The gids 1003,
    // 90000 and 110000 get no row.
    ASSERT_EQ(list().rowCount(), 4);
    EXPECT_EQ(player.game().user.paygift, 0);
    // Its tsleft of 59 is under a minute.
    EXPECT_EQ(caption(0), "Opens in <1m");

    // Closed, an event number without a dialog, a banner without an action.
    player.forgetCommands();
    for (const int row : {0, 1, 3})
        tapRow(row);
    EXPECT_THAT(player.commandNames(), IsEmpty());
    tapRow(2);
    EXPECT_EQ(player.game().screens.getCurUIName(), route::EquipRonglian::name);
}

TEST_F(Events, TheMedalPrayerWaitsForLevel15AndTheOtherBannersOpenTheirViews) {
    answerNext(player, "getGiftInfoNew", R"([1,
        [{"gid": 100005, "pindex": 105}, {"gid": 100006, "pindex": 106}, {"gid": 100011, "pindex": 111}],
        1, 0, {"all": 0, "now": 0}, 1])");
    openList();
    // The level is changed in the client's model while the list is open, so the limit is checked
    // at the tap: 14 is refused and 15 passes.
    player.game().user.ulv = 14;
    player.forgetCommands();
    tapRow(1);
    EXPECT_TRUE(player.toasted("Medals unlock at Lv.15"));
    EXPECT_THAT(player.commandNames(), IsEmpty());
    player.game().user.ulv = 15;
    tapRow(1);
    EXPECT_TRUE(player.game().dialogs.isShowing(route::PartnerGetPet::name));
    player.tap("btn_close");

    tapRow(2);
    EXPECT_TRUE(player.isShown("lbl_coin"));
    player.tap("btn_close");
    // This row comes last because it leaves the list for another screen.
    tapRow(0);
    EXPECT_EQ(player.game().screens.getCurUIName(), route::BattleUI::name);
}

TEST_F(Events, ANumberWithoutADialogOrARefusalOpensNothing) {
    player.forgetCommands();
    for (const int number : {0, 18, -1})
        player.game().contract<EventContract>().openEvent(number);
    EXPECT_THAT(player.commandNames(), IsEmpty());

    // A refusal shows the server's own words and must not be taken for an event without a dialog.
    refuseNext(player, "Act5Info");
    player.game().contract<EventContract>().openEvent(5);
    player.settle();
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_FALSE(player.toasted("Not available yet"));
}

TEST_F(Events, TheMainPagesBenefitsTakeTheEventsRoadAskingByTheDevice) {
    player.tap("btn_benefits");
    EXPECT_THAT(player.sent("Act8Info"), ElementsAre("[0]"));
    EXPECT_TRUE(player.game().dialogs.isShowing(route::Activity8::name));
    player.tap("btn_close");

    player.toasts().clear();
    refuseNext(player, "Act8Info");
    player.tap("btn_benefits");
    EXPECT_THAT(player.toasts(), ElementsAre(refusal));
}

// A record that lacks what its dialog shows, or holds it as another kind, is alerted, and no dialog stays
// open half drawn.
TEST_F(Events, AnEventRecordThatCannotBeReadIsAlertedAndItsDialogClosed) {
    for (const int event : {1, 2, 3, 6, 8, 10, 12, 13, 15}) {
        for (const std::string payload :
             {R"([1])", R"([1, "soon", "soon", "soon", "soon", "soon", "soon"])"}) {
            answerNext(player, fmt::format("Act{}Info", event), payload);
            player.game().contract<EventContract>().openEvent(event);
            player.settle();
            EXPECT_TRUE(player.sees("The server's answer could not be read. Please try again later."))
                << event << " " << payload;
            EXPECT_FALSE(player.game().dialogs.isShowing(fmt::format("Activity{}", event))) << event;
            // The alert is closed before the next payload, so that each round has to raise its
            // own.
            player.game().alerts.closeAlert();
            player.settle();
        }
    }
}

TEST_F(Events, ABuiltDialogGetsTheWholeRecordAndAsksAgainAfterItsCommand) {
    shownRecords.clear();
    player.game().dialogs.add<FestivalProbe>();
    player.forgetCommands();
    ask(player.game(), command::ActInfo<17>{}, [&](const command::ActInfo<17>::Reply& reply) {
        player.game().dialogs.showDialog(Activity17Probe{reply.payload});
    });
    player.settle();
    player.tap("btn_buy_1");
    player.settle();
    // The first entry comes from opening the dialog, the second from the record that is asked
    // again after the button's command.
    EXPECT_THAT(shownRecords, ElementsAre("Festival", "Festival"));
    EXPECT_THAT(player.commandNames(), testing::IsSupersetOf({"Act17Info", "getMcardInfo"}));
    EXPECT_EQ(player.sent("Act17Info").size(), 2U);
}

// Its picture and words stand in the list's place, with no toast over them.
TEST_F(Events, AListWithNothingToShowSaysSoInItsPlace) {
    // The reply does hold a record, but 1001 is no gid of the list, so no row comes of it.
    answerNext(player, "getGiftInfoNew", R"([1, [{"gid": 1001}], 1])");
    player.toasts().clear();
    openList();
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_TRUE(player.sees("No events right now. Stay tuned!"));
    EXPECT_THAT(player.toasts(), IsEmpty());
}

TEST_F(Events, ARefusedOrLostListChangesNothing) {
    expectRefusedThenLostChangeNothing(
        {.command = "getGiftInfoNew", .press = [this] { openList(); }, .after = tapping({"btn_main"})},
        [this] {
            // A list that failed to arrive must not pass for an empty one: the words for no events
            // stay away and paygift keeps its value.
            EXPECT_EQ(list().rowCount(), 0);
            EXPECT_FALSE(player.sees("No events right now. Stay tuned!"));
            EXPECT_EQ(user().paygift, 1);
        });
}

} // namespace
} // namespace kestrel
