/*
 * Plays the palace theft from both sides: a thief who searches, is attacked, carries a box home
 * and is paid, and a guard who attacks a thief. The fixture starts the virtual clock inside the
 * weekly event, logs a strong hero in and has the server place him in a country, which decides his
 * side. Tests then open the country's theft dialog and let virtual time pass, since searching and
 * escaping run on timers. Attacks reach the thief as a hint over the chat, after which his client
 * asks the server for the details.
 */
#include "server/game/PalaceTheft.h"
#include "contracts/chat.h"
#include "contracts/country.h"
#include "model/CountryRules.h"
#include "model/Inventory.h"
#include "model/Model.h"
#include "model/TheftRules.h"
#include "model/User.h"
#include "server/game/Countries.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"

namespace kestrel {
namespace {

// Sunday at 20:35 UTC, five minutes into the theft.
constexpr double sundayEvening = VirtualClock::defaultStart + 6 * 86'400 + 8 * 3600 + 35 * 60;
// The kinds of item that the thief's reward is looked for among; what a box holds is not known
// beforehand.
constexpr std::array boxItems{ItemId::artifactFragment, ItemId::mountStone, ItemId::medalToken,
                              ItemId::skillBook};

// Makes a new clock at each call, so the time that one test lets pass does not carry over to the
// next.
DriverOptions duringTheTheft() {
    return {.clock = std::make_shared<VirtualClock>(sundayEvening)};
}

// A strong commoner of a vassal country, at the palace's gate; or of the main country, who guards it.
struct PalaceTheft : Journey {
    explicit PalaceTheft(bool guards = false) : Journey(duringTheTheft()) {
        setUpChampion(player, 60);
        pauseIdleLoop(player);
        player.login();
        player.server().act(player.account(), [guards](server::Call& call) {
            server::Countries& countries = server::countriesOf(call);
            const int main = server::mainCountry(countries).index;
            server::enterCountry(call, countries,
                                 countries.byIndex.at(guards ? main : main % countryCount + 1),
                                 call.player.uid, CountryPost::commoner);
        });
        // The membership was changed on the server after the login, so the country screen is
        // opened to bring the client up to date.
        game().contract<CountryContract>().openCountryScreen();
        player.settle();
    }

    // Lists kinds he owns none of as well, with 0, so that two results differ only by their
    // counts.
    std::map<int, Whole> boxItemsOwned() {
        std::map<int, Whole> owned;
        for (const int item : boxItems)
            owned[item] = game().model.inventory.getItemCount(item);
        return owned;
    }
};

TEST_F(PalaceTheft, AThiefSearchesSeesTheGuardsAttackReplayedEscapesAndFindsTheBoxInHisBag) {
    // Opens the dialog. Inside it a button of the same name starts the search, which the later
    // taps use.
    player.tap("btn_steal");
    ASSERT_TRUE(game().dialogs.isShowing(route::CvcSteal::name));
    EXPECT_EQ(player.text("lbl_title"), "Palace Theft");
    EXPECT_EQ(player.text("lbl_stealtime"), "No box yet");
    const std::string thefts = std::to_string(theft::chances);
    EXPECT_EQ(player.text("lbl_stealNum"), thefts);

    // A start that fails must not cost a chance, nor show a search under way.
    expectRefusedThenLostChangeNothing({.command = "startSteal", .press = tapping({"btn_steal"})}, [&] {
        EXPECT_EQ(player.text("lbl_stealNum"), thefts);
        EXPECT_EQ(player.text("lbl_boxtime"), "");
    });
    player.tap("btn_steal");
    EXPECT_EQ(player.text("lbl_stealNum"), std::to_string(theft::chances - 1));
    EXPECT_EQ(player.text("lbl_boxtime"), "Searching: 30s left");
    player.tap("btn_leave");
    EXPECT_TRUE(player.toasted("You cannot leave while searching"));
    // The client turns the request down by itself while he searches, so nothing reaches the
    // server.
    EXPECT_THAT(player.sent("goHome"), IsEmpty());

    // The search ends by time alone: the client then asks for the box, once, without a tap.
    player.wait(static_cast<double>(theft::searchSeconds));
    ASSERT_THAT(player.sent("randBox"), SizeIs(1));
    EXPECT_THAT(player.text("lbl_stealtime"), HasSubstr("Holding a"));
    const std::string held = player.text("lbl_stealtime");
    // The night watch's attack comes over the chat, and only then is asked for and replayed.
    player.waitUntil([&] { return !player.sent("getLogByID").empty(); }, "the attack's replay");
    EXPECT_THAT(player.sent("getStealLogId"), SizeIs(2));
    watchFight(player);
    EXPECT_TRUE(game().dialogs.isShowing(route::CvcSteal::name));
    // The box is compared before and after the fight, as it must survive the attack.
    EXPECT_EQ(player.text("lbl_stealtime"), held);

    expectRefusedThenLostChangeNothing({.command = "goHome", .press = tapping({"btn_leave"})},
                                       [&] { EXPECT_EQ(player.text("lbl_stealtime"), held); });
    // Taken after the refused and the lost journey, so the difference below comes from the
    // successful one.
    const std::map<int, Whole> before = boxItemsOwned();
    player.tap("btn_leave");
    EXPECT_EQ(player.text("lbl_stealtime"), "Home in 60s");
    player.tap("btn_steal");
    EXPECT_TRUE(player.toasted("You cannot steal on the way home"));
    // One second past the end of the escape, so that the arrival and the request it triggers are
    // over.
    player.wait(static_cast<double>(theft::escapeSeconds) + 1);
    ASSERT_THAT(player.sent("getItemByType"), SizeIs(1));
    EXPECT_EQ(player.text("lbl_stealtime"), "No box yet");
    // Asks for a difference rather than an amount, because the contents of the box vary.
    EXPECT_NE(boxItemsOwned(), before);
    EXPECT_TRUE(player.sees("The palace theft brought you:")) << "in the reward summary";
    player.tap("btn_get");
    EXPECT_FALSE(player.game().dialogs.isShowing("GetRewards"));
    expectInStepWithServer(player);
}

TEST_F(PalaceTheft, AnotherPlayersGameMethodOnlySendsTheThiefToAskTheServerAndLogoutForgetsTheQueue) {
    // A second client on the first one's server, needed because the hint has to come from another
    // player.
    Driver bree{player, {}};
    enterAtLevel(bree, 20, "Bree");
    player.tap("btn_steal");
    // Opening the dialog may already have asked, so the wait below looks for a question beyond
    // this number.
    const std::size_t asked = player.sent("getStealLogId").size();
    bree.game().contract<ChatContract>().sendSteal(user().uid);
    bree.settle();
    player.waitUntil([&] { return player.sent("getStealLogId").size() > asked; },
                     "the question the hint raises");
    player.settle();
    // The hint is no proof of an attack: the client asks the server, and with no attack on record
    // no replay is fetched.
    EXPECT_THAT(player.sent("getLogByID"), IsEmpty()) << "the server knows of no attack";
    EXPECT_TRUE(game().dialogs.isShowing(route::CvcSteal::name));

    ChatContract& chat = game().contract<ChatContract>();
    // Puts an attack into the queue by hand, so that the logout has something to forget.
    chat.gameMethod[stealMethod].push_back({.logId = 1, .attacker = "Bree"});
    game().dialogs.closeDialog(route::CvcSteal::name);
    player.back();
    player.tap("btn_yes");
    player.waitFor("pnl_login");
    EXPECT_THAT(chat.gameMethod, IsEmpty());
}

// The same set-up with the hero placed in the main country, which makes him a guard instead of a
// thief.
struct PalaceGuard : PalaceTheft {
    PalaceGuard() : PalaceTheft(true) {}
};

TEST_F(PalaceGuard, AGuardAttacksAThiefAndIsInStepWithTheServerAfterTheFight) {
    player.tap("btn_steal");
    ASSERT_TRUE(game().dialogs.isShowing(route::CvcSteal::name));
    EXPECT_EQ(player.text("lbl_title"), "Guard the Palace");
    const std::string attacks = std::to_string(theft::chances);
    // The guard's attacks are counted by the same limit as the thief's thefts, and one fight uses
    // up one of them.
    EXPECT_EQ(player.text("lbl_stealNum"), attacks);
    player.tap("img_play1/img_icon");
    player.tap("btn_yes");
    watchFight(player);
    ASSERT_THAT(player.sent("pvsteal"), SizeIs(1));
    EXPECT_EQ(player.text("lbl_stealNum"), std::to_string(theft::chances - 1));
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
