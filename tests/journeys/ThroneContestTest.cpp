#include "server/game/ThroneContest.h"
#include "contracts/country.h"
#include "model/CountryRules.h"
#include "model/Inventory.h"
#include "model/Model.h"
#include "model/ThroneRules.h"
#include "model/User.h"
#include "server/game/Countries.h"
#include "tests/journeys/Journey.h"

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
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::prestige), prestige);
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
