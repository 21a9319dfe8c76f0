#include "server/game/ThroneContest.h"
#include "contracts/country.h"
#include "engine/widgets/ListView.h"
#include "model/CountryRules.h"
#include "model/Inventory.h"
#include "model/Model.h"
#include "model/ThroneRules.h"
#include "model/User.h"
#include "server/game/Countries.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"

namespace kestrel {
namespace {

// Sunday at 15:00 UTC, while the kings sign up.
constexpr double sundayAfternoon = VirtualClock::defaultStart + 6 * 86'400 + 3 * 3600;
// Until 20:25, after the final.
constexpr double untilAfterTheFinal = 5 * 3600 + 25 * 60;
// Waits for a king in the practice server.
constexpr int kinglessIndex = 6;

DriverOptions onSundayAfternoon() {
    return {.clock = std::make_shared<VirtualClock>(sundayAfternoon)};
}

// A king who signed up for the contest, which is fought while he is away.
struct ThroneContest : Journey {
    ThroneContest() : Journey(onSundayAfternoon()) {
        enterAtLevel(player, 40);
        pauseIdleLoop(player);
        player.server().act(player.account(), [](server::Call& call) {
            server::Countries& countries = server::countriesOf(call);
            server::enterCountry(call, countries, countries.byIndex.at(kinglessIndex), call.player.uid,
                                 CountryPost::king);
            server::throneOf(call, countries)
                .current.entrants.push_back({.uid = call.player.uid, .cid = countryId(kinglessIndex)});
        });
        player.clock().jumpWall(untilAfterTheFinal);
        player.tap("btn_mail");
    }

    // The mailbox's first view button, of the newest mail.
    void viewTheNewestMail() { player.tap("btn_view"); }
};

TEST_F(ThroneContest, AKingOpensTheMailAfterTheFinalAndFindsTheResultAndItsRecords) {
    const Whole prestige = game().model.inventory.getItemCount(ItemId::prestige);
    expectRefusedThenLostChangeNothing(
        {.command = "getkvkInfo", .press = [this] { viewTheNewestMail(); }},
        [this] { EXPECT_FALSE(game().dialogs.isShowing(route::CvcCourse::name)); });
    viewTheNewestMail();
    ASSERT_TRUE(game().dialogs.isShowing(route::CvcCourse::name));
    EXPECT_EQ(player.text("lbl_state"), "Over");
    EXPECT_THAT(player.text("lbl_king"), HasSubstr("The throne goes to"));
    // Opened from mail before any membership reply came, the dialog has asked who the player is.
    EXPECT_THAT(player.sent("getMyCountry"), SizeIs(1));

    player.tap("btn_back");
    ASSERT_TRUE(game().dialogs.isShowing(route::CvcReplay::name));
    EXPECT_THAT(player.sent("getkvkList"), SizeIs(1));
    // A round's replay plays above the dialogs and hands back the list as it was, with no prize.
    const std::string rows = player.text("list");
    const Whole gold = user().ucoin;
    player.tap(dynamic_cast<ListView&>(player.widget("list")).row(0).get("btn_replay"));
    EXPECT_FALSE(game().dialogs.find(route::CvcReplay::name)->isShown());
    watchFight(player);
    EXPECT_TRUE(game().dialogs.find(route::CvcReplay::name)->isShown());
    EXPECT_EQ(player.text("list"), rows);
    EXPECT_EQ(user().ucoin, gold);
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::prestige), prestige);
    expectInStepWithServer(player);
}

// A king in a suit, on the own country page on Sunday afternoon.
struct ThroneSignUp : Journey {
    ThroneSignUp() : Journey(onSundayAfternoon()) {
        setUpChampion(player, 40);
        dressInSuit(player);
        player.set("vip", 3);
        pauseIdleLoop(player);
        player.login();
        player.server().act(player.account(), [](server::Call& call) {
            server::Countries& countries = server::countriesOf(call);
            server::enterCountry(call, countries, countries.byIndex.at(kinglessIndex), call.player.uid,
                                 CountryPost::king);
        });
        game().contract<CountryContract>().openCountryScreen();
        player.settle();
    }

    void openContest() {
        player.tap("btn_emperor");
        player.tap("btn_found");
    }
};

TEST_F(ThroneSignUp, AKingSignsUpWithHisSuitAndWatchesTheRoundThatTheClockHasReached) {
    openContest();
    ASSERT_TRUE(game().dialogs.isShowing(route::CvcCourse::name));
    EXPECT_EQ(player.text("lbl_state"), "Sign-up open");
    EXPECT_EQ(player.text("btn_join"), "Sign up");

    refuseNext(player, "joinkvk");
    tapAll({"btn_join", "btn_activate"});
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_EQ(user().isSuitActivating, 1) << "the activation is kept for the next fight";
    EXPECT_THAT(player.sent("joinkvk"), ElementsAre("[1]"));
    EXPECT_EQ(player.text("btn_join"), "Sign up");

    // The activation kept from the refusal is offered, and taken.
    tapAll({"btn_join", "btn_activate", "btn_close"});
    EXPECT_TRUE(player.toasted("Signed up: the pairings can be seen from 7 pm"));
    EXPECT_EQ(player.text("btn_join"), "Signed up");
    player.tap("btn_join");
    EXPECT_TRUE(player.toasted("You have signed up already"));
    EXPECT_THAT(player.sent("joinkvk"), SizeIs(2));

    player.tap("btn_close1");
    game().dialogs.closeDialog("CvcEmperor");
    player.settle();
    // Into the first round's report, at 20:02.
    player.clock().jumpWall(5 * 3600 + 2 * 60);
    openContest();
    EXPECT_THAT(player.sent("getServerTime"), SizeIs(1));
    EXPECT_EQ(player.text("lbl_state"), "Round 1 over");
    EXPECT_THAT(player.text("svc_report"), HasSubstr("Round 1:"));
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
