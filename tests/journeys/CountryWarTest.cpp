/*
 * Takes a member of Chu through two events of the countries' week, the knockout on Monday and the
 * Central Plains war from Friday night to Saturday. CountryWarJourney puts the player into the
 * country on the server and then opens the country's screen; the derived fixtures set the button
 * that cheer() taps, and one of them a later start. Rounds and war are not played by the tests:
 * the wall clock is moved past them, and the dialog opened afterwards shows the outcome. One
 * knockout test replaces the server's answers to draw a bracket with entries that have no place.
 */
#include "model/CountryWar.h"
#include "contracts/country.h"
#include "engine/widgets/ListView.h"
#include "model/CountryRules.h"
#include "model/User.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Countries.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"

namespace kestrel {
namespace {

// Chu, one of the seven against Qin, whose king is the emperor in the practice server.
constexpr int membersCountry = 2;
constexpr int membersLevel = 30;
// Has to outlast the paid cheers; the tests measure the price as a drop from this sum.
constexpr Whole membersGold = 50'000;
// From Monday noon to the evening, when the knockout's rounds are over.
constexpr double untilTheRoundsAreFought = 7.5 * 3600;

// A commoner of Chu on the arena's ladder, with gold for paid cheers.
struct CountryWarJourney : Journey {
    // The gold is set before the player enters the game. The country screen is opened only after
    // the server has made him a member, so that it shows him as one, and the derived fixtures
    // start from there.
    explicit CountryWarJourney(DriverOptions options = {}) : Journey(std::move(options)) {
        player.set("ucoin", membersGold);
        enterAtLevel(player, membersLevel);
        player.server().act(player.account(), [](server::Call& call) {
            server::Countries& countries = server::countriesOf(call);
            server::enterCountry(call, countries, countries.byIndex.at(membersCountry), call.player.uid,
                                 CountryPost::commoner);
            server::joinLadder(call, call.player.uid);
        });
        game().contract<CountryContract>().openCountryScreen();
        player.settle();
    }

    // Every cheer so far, free or paid, and whether any asked first.
    void cheer(int times) {
        // For cheers that must go without a question, such as the free ones: a btn_yes on the
        // screen fails the check.
        for (int cheer = 0; cheer < times; ++cheer) {
            player.tap(button);
            EXPECT_FALSE(player.isShown("btn_yes")) << "cheer " << cheer + 1 << " asks nothing";
        }
    }

    // Empty until a derived constructor fills it, which has to happen before cheer() is called.
    std::string button;
};

struct KnockoutJourney : CountryWarJourney {
    KnockoutJourney() { button = "btn_urge"; }

    // Signs up, and opens the knockout again once the day's rounds are fought.
    void signUpAndReturnAfterTheRounds() {
        player.tap("btn_flock");
        player.tap("btn_join");
        // The dialog is closed before the jump and opened again after it, so that it is built from
        // the day's result. Monday 12:00 plus 7.5 hours is 19:30, past the sign-up's close at
        // 18:00.
        game().dialogs.closeDialog(route::CvcFlock::name);
        player.clock().jumpWall(untilTheRoundsAreFought);
        player.tap("btn_flock");
    }
};

TEST_F(KnockoutJourney, AMemberSignsUpAndCheersElevenTimesOnlyTheLastAsksAndCostsItsGold) {
    player.tap("btn_flock");
    ASSERT_TRUE(game().dialogs.isShowing(route::CvcFlock::name));
    EXPECT_EQ(player.text("lbl_stast"), "Sign-up is open, from 9 pm until 6 pm the next day");
    // Entering has used a little of the six hours, so the label stands just below 06:00 and the
    // seconds are left out of the comparison.
    EXPECT_THAT(player.text("bitlbl_time"), HasSubstr("05:59:")) << "Monday noon: six hours to the close";
    EXPECT_FALSE(player.isShown("pnl_urge"));

    expectRefusedThenLostChangeNothing({.command = "joinWvw", .press = tapping({"btn_join"})}, [this] {
        EXPECT_TRUE(player.isShown("btn_join"));
        EXPECT_FALSE(player.isShown("pnl_urge"));
    });
    player.tap("btn_join");
    EXPECT_EQ(player.text("lbl_stast"), "You have signed up");
    EXPECT_FALSE(player.isShown("btn_join"));
    EXPECT_EQ(player.text("lbl_freeNum"), "Free (10/10 left)");

    // Neither failure may use up a free cheer or raise the bonus, so the count below still starts
    // from ten.
    expectRefusedThenLostChangeNothing({.command = "cheerWvw", .press = tapping({"btn_urge"})}, [this] {
        EXPECT_EQ(player.text("lbl_freeNum"), "Free (10/10 left)");
        EXPECT_EQ(player.text("lbl_attr1"), "+0%");
    });
    cheer(freeCheers);
    EXPECT_EQ(user().ucoin, membersGold);
    const Whole price = cheerPrice(membersLevel);
    EXPECT_THAT(player.text("lbl_freeNum"), HasSubstr(std::to_string(price)));

    // The eleventh cheer is the first with a price, and the tap alone buys nothing: the gold
    // leaves after btn_yes.
    player.tap("btn_urge");
    ASSERT_TRUE(player.isShown("btn_yes")) << "the first paid cheer asks";
    player.tap("btn_yes");
    EXPECT_EQ(user().ucoin, membersGold - price);
    // The refused and the lost cheer were sent too: with the ten free ones and the paid one that
    // makes 2 + 10 + 1 = 13.
    EXPECT_THAT(player.sent("cheerWvw"), SizeIs(2 + freeCheers + 1));
    expectInStepWithServer(player);

    // Asked once in a login: a paid cheer now goes at once, and refused or lost it costs nothing.
    expectRefusedThenLostChangeNothing({.command = "cheerWvw", .press = tapping({"btn_urge"})}, [&] {
        EXPECT_FALSE(player.isShown("btn_yes"));
        EXPECT_EQ(user().ucoin, membersGold - price);
    });
}

TEST_F(KnockoutJourney, TheDayIsFoughtByItselfAndItsBracketAndRewardFollow) {
    signUpAndReturnAfterTheRounds();
    ASSERT_TRUE(game().dialogs.isShowing(route::CvcFlock::name));
    EXPECT_EQ(player.text("lbl_stast"), "Today's bracket");
    EXPECT_THAT(player.text("pnl_ing"), HasSubstr("My Country"));
    player.tap("btn_replay");
    EXPECT_TRUE(game().dialogs.isShowing(route::CvcReplay::name));
    EXPECT_EQ(stored().ucoin, membersGold) << "the reward waits in the mail";
    expectInStepWithServer(player);
}

TEST_F(KnockoutJourney, AFightOfTheDayIsReplayedFromTheRecordsAndTheRecordsComeBack) {
    signUpAndReturnAfterTheRounds();
    player.tap("btn_replay");
    ASSERT_TRUE(game().dialogs.isShowing(route::CvcReplay::name));
    EXPECT_EQ(player.text("lbl_title"), "Knockout Records");
    // A reference cast throws if the widget is of another type, which ends the test at once. Row 0
    // may be used only after the check that there are rows.
    ListView& records = dynamic_cast<ListView&>(player.widget("list"));
    ASSERT_GT(records.rowCount(), 0) << "the member's country fought today";
    const std::string rows = player.text("list");

    player.tap(records.row(0).get("btn_replay"));
    ASSERT_THAT(player.sent("WvwReplay"), SizeIs(1));
    // The dialog is hidden during the fight, not closed, so find() still has to return it here.
    // The rows' text was taken beforehand to show that it comes back the same.
    EXPECT_FALSE(game().dialogs.find(route::CvcReplay::name)->isShown()) << "the fight covers the records";
    watchFight(player);
    EXPECT_TRUE(game().dialogs.find(route::CvcReplay::name)->isShown());
    EXPECT_EQ(player.text("list"), rows);
    EXPECT_EQ(user().ucoin, membersGold) << "a replay credits nothing";
    expectInStepWithServer(player);
}

// Ten countries where the bracket has eight places, one of no table and one past the last place, and a
// country below the ids: what has no place is not drawn, and nothing fails.
TEST_F(KnockoutJourney, ABracketOfTooManyOrUnknownCountriesDrawsWhatHasAPlace) {
    // Both answers are put in place before the tap on btn_flock that asks for them, so the dialog
    // draws this bracket and not the server's.
    answerNext(player, "wvwStartTime", R"([1, -60, 0, 1, "0"])");
    std::string entries = R"({"cid": 999, "team": 1, "turn": 4, "isover": 0})";
    // With 999 above, place 1 is claimed twice. Countries 1 to 7 take the place of their number,
    // country 8 gets place 12, which the bracket lacks, and country 9 gets place 8. The player's
    // country, 2, is in turn 4 with isover 0, the others of the loop in turn 3 with isover 1.
    // Doubled braces come out of the format as single ones.
    for (int team = 1; team <= 9; ++team)
        entries +=
            fmt::format(R"(, {{"cid": {}, "team": {}, "turn": {}, "isover": {}}})", countryIdBase + team,
                        team == 9   ? 8
                        : team == 8 ? 12
                                    : team,
                        team == membersCountry ? 4 : 3, team == membersCountry ? 0 : 1);
    answerNext(player, "getWvwInfo", fmt::format("[1, [{}]]", entries));
    player.tap("btn_flock");
    ASSERT_TRUE(game().dialogs.isShowing(route::CvcFlock::name));
    EXPECT_EQ(player.text("lbl_stast"), "Today's bracket");
    EXPECT_THAT(player.text("pnl_ing"), HasSubstr("My Country"));
    EXPECT_THAT(player.errors(), IsEmpty());
}

// Friday at 22:00 UTC, an hour after the war's sign-up opened.
constexpr double fridayNight = VirtualClock::defaultStart + 4 * 86'400 + 10 * 3600;

struct CentralPlainsJourney : CountryWarJourney {
    // The clock has to be handed to the base, which enters the game in its constructor. The same
    // button first joins the war and only then cheers, so cheer() may be called only after the
    // joining.
    CentralPlainsJourney() : CountryWarJourney({.clock = std::make_shared<VirtualClock>(fridayNight)}) {
        button = "btn_encourage";
    }
};

TEST_F(CentralPlainsJourney, AnAllyJoinsCheersAndClaimsWhatTheWarBrought) {
    player.tap("btn_upon");
    ASSERT_TRUE(game().dialogs.isShowing(route::CvcUpon::name));
    EXPECT_EQ(player.text("btn_encourage"), "Join the war");
    EXPECT_THAT(player.text("bml_time"), HasSubstr("19:59:")) << "Friday 22:00: twenty hours to the close";
    expectRefusedThenLostChangeNothing({.command = "joinYvy", .press = tapping({"btn_encourage"})},
                                       [this] { EXPECT_EQ(player.text("btn_encourage"), "Join the war"); });
    player.tap("btn_encourage");
    EXPECT_TRUE(player.toasted("You have joined the war"));
    EXPECT_EQ(player.text("btn_encourage"), "Cheer");
    EXPECT_TRUE(player.isShown("pnl_state2")) << "Chu fights in the alliance";
    cheer(freeCheers);
    player.tap("btn_encourage");
    player.tap("btn_yes");
    EXPECT_EQ(user().ucoin, membersGold - cheerPrice(membersLevel));
    game().dialogs.closeDialog(route::CvcUpon::name);

    // Friday 22:00 plus 21.5 hours is Saturday 19:30, when the war is done. As in the knockout,
    // the dialog is closed before the jump and opened anew after it.
    player.clock().jumpWall(21.5 * 3600);
    player.tap("btn_upon");
    EXPECT_EQ(player.text("Label_115"), "The war is over");
    const Whole before = user().ucoin;
    // The test does not fix who wins. After a defeat there is nothing to fetch: the client answers
    // the tap by itself, no request goes out and the test ends there. Only a victory has a claim
    // that can be refused, lost and paid.
    if (!player.sees("The alliance of seven has swept Qin!")) {
        player.tap("btn_get");
        EXPECT_TRUE(player.toasted("The reward was claimed, or the war was lost and brought none"));
        EXPECT_THAT(player.sent("getYvyAward"), IsEmpty());
        return expectInStepWithServer(player);
    }
    expectRefusedThenLostChangeNothing({.command = "getYvyAward", .press = tapping({"btn_get"})},
                                       [&] { EXPECT_EQ(user().ucoin, before); });
    player.tap("btn_get");
    EXPECT_GT(user().ucoin, before);
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
