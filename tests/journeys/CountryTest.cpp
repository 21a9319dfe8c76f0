/*
 * Plays founding, joining and changing a country through the game's own screens, and a general's
 * sign-up for the king's challenge. Countries adds a second driver, Bree, whose chat shows how
 * others see the player's standing; Regicide instead sets up a commoner on Friday evening and lets
 * the clock pass the naming of the generals. Requests such as founding and joining are first
 * refused and then lost, and must change nothing, before the same taps are let through. The tests
 * end by comparing the client with the server.
 */
#include "contracts/country.h"
#include "contracts/chat.h"
#include "model/CountryRules.h"
#include "model/User.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Countries.h"
#include "server/game/Mailbox.h"
#include "tests/journeys/ChatJourney.h"
#include "tests/journeys/CountryJourney.h"
#include "tools/drive/BossFights.h"

namespace kestrel {
namespace {

using chatting::say;

// Waits for a king in the practice server; Wei.
constexpr int kinglessIndex = 6;
// Has to cover both prices that one test pays, countryFoundingPrice and countryChangePrice.
constexpr Whole foundersPurse = 500;
constexpr int foundersLevel = 20;

struct Countries : Journey {
    // The purse is set before the player enters. Bree is a member, so her driver already exists
    // when this body runs; her chat is opened here because shownStanding() reads from it.
    Countries() {
        player.set("ug", foundersPurse);
        enterAtLevel(player, foundersLevel);
        enterAtLevel(bree, foundersLevel, "Bree");
        bree.tap("img_chatback");
    }

    void openCountry() {
        game().contract<CountryContract>().openCountryScreen();
        player.settle();
    }

    // What Bree sees Ash's next world line wear.
    std::string shownStanding() {
        // A player may speak only now and then.
        player.wait(30);
        // The line goes out between the two switches, on the channel that true selects. Bree has a
        // driver of her own, which must settle too before her log is read.
        game().contract<ChatContract>().switchTo(true);
        player.settle();
        say(player, "For the realm");
        game().contract<ChatContract>().switchTo(false);
        bree.settle();
        return bree.text(chatting::worldLog);
    }

    // stoll reads the digits at the start of the label and throws if there are none, so it suits
    // labels that show a bare number.
    Whole shown(std::string_view label) { return std::stoll(player.text(label)); }

    Driver bree{player, {}};
};

TEST_F(Countries, AFounderDrawsHisSalaryAndChangesCountryAndTheChatHearsOfEach) {
    openCountry();
    ASSERT_EQ(game().screens.getCurUIName(), route::CvcUI::name);
    EXPECT_EQ(player.text("lbl_found"), "Choose the country to found:");
    player.tap("btn_state_1");
    // A country with a king is turned down by the client: both toasts come, and no request goes
    // out.
    EXPECT_THAT(player.toasts(), ElementsAre("That country has been founded",
                                             "While a country has no king, none can be joined"));
    EXPECT_THAT(player.sent("creatCountry"), IsEmpty());

    // Each call of found taps the country and the confirmation anew, so the same steps serve the
    // refused, the lost and the successful try. Index 6 makes the first button btn_state_6.
    const auto found = tapping({fmt::format("btn_state_{}", kinglessIndex), "btn_yes"});
    expectRefusedThenLostChangeNothing({.command = "creatCountry", .press = found}, [this] {
        EXPECT_EQ(game().screens.getCurUIName(), route::CvcUI::name);
        EXPECT_EQ(user().ug, foundersPurse);
    });
    found();
    EXPECT_TRUE(player.toasted("Your country is founded"));
    ASSERT_EQ(game().screens.getCurUIName(), route::CvcMember::name);
    EXPECT_EQ(player.text("lbl_class"), "King");
    EXPECT_EQ(player.text("lbl_king"), user().uname);
    EXPECT_EQ(user().ug, foundersPurse - countryFoundingPrice);
    EXPECT_THAT(shownStanding(), HasSubstr("[King of Wei]"));

    player.tap("btn_king");
    player.tap("btn_get");
    // Read before the claim, since the salary must leave the treasury and reach the player in the
    // same amount.
    const Whole treasury = shown("lbl_gold");
    const Whole gold = user().ucoin;
    const Whole salary = dailySalary(CountryPost::king, foundersLevel);
    EXPECT_EQ(player.text("lbl_salary"), fmt::format("Gold: {}", salary));
    expectRefusedThenLostChangeNothing({.command = "getEveryDayMoney", .press = tapping({"btn_salary"})},
                                       [&] {
                                           EXPECT_EQ(user().ucoin, gold);
                                           EXPECT_EQ(shown("lbl_gold"), treasury);
                                       });
    player.tap("btn_salary");
    EXPECT_EQ(user().ucoin, gold + salary);
    EXPECT_EQ(shown("lbl_gold"), treasury - salary);
    EXPECT_EQ(player.text("btn_salary"), "Claimed");
    player.tap("btn_salary");
    EXPECT_TRUE(player.toasted("You have already drawn it"));
    // Three requests for four presses: one refused, one lost, one granted. The fourth press is
    // answered by the client alone.
    EXPECT_THAT(player.sent("getEveryDayMoney"), SizeIs(3));
    player.tap("btn_close_1");
    game().dialogs.closeDialog("CvcThrone");
    player.settle();

    player.tap("btn_change");
    const auto change = tapping({"btn_turn", "btn_yes"});
    expectRefusedThenLostChangeNothing({.command = "changeCountry", .press = change}, [this] {
        EXPECT_EQ(player.text("lbl_class"), "King");
        EXPECT_EQ(user().ug, foundersPurse - countryFoundingPrice);
    });
    change();
    EXPECT_TRUE(player.toasted("You have changed country"));
    // Changing country costs the crown: the king of Wei arrives in Qin as a commoner, and the
    // price comes off on top of the founding price.
    EXPECT_EQ(player.text("lbl_class"), "Commoner");
    EXPECT_EQ(user().ug, foundersPurse - countryFoundingPrice - countryChangePrice);
    EXPECT_THAT(player.sent("changeCountry"), Contains(fmt::format("[{}]", countryId(1))));
    EXPECT_THAT(shownStanding(), HasSubstr("[Qin]"));
    expectInStepWithServer(player);
}

// Once players have founded the last kingless countries, a newcomer joins one as a commoner.
TEST_F(Countries, ANewcomerJoinsACountryOnceEveryCountryHasAKing) {
    // Takes the indexes 6, 7 and 8. Each founder is a driver of his own with his own name, gone at
    // the end of his turn, while the country he founded stays on the server. Asking directly skips
    // the screens, and the ASSERT stops the test at the first country that was not founded.
    for (const int index : {kinglessIndex, kinglessIndex + 1, kinglessIndex + 2}) {
        Driver founder{player, {}};
        founder.set("ug", foundersPurse);
        enterAtLevel(founder, foundersLevel, fmt::format("Founder{}", index));
        const Json founded = founder.ask("creatCountry", {countryId(index)});
        ASSERT_EQ(Value(founded)[1].integer(), 1) << founded.dump();
    }
    openCountry();
    ASSERT_EQ(game().screens.getCurUIName(), route::CvcUI::name);
    EXPECT_EQ(player.text("lbl_found"), "Choose the country to join:");
    EXPECT_FALSE(player.isShown("lbl_cost")) << "joining is free";

    const auto join = tapping({"btn_state_2", "btn_yes"});
    expectRefusedThenLostChangeNothing({.command = "joinCountry", .press = join}, [this] {
        EXPECT_EQ(game().screens.getCurUIName(), route::CvcUI::name);
    });
    join();
    EXPECT_THAT(player.sent("joinCountry"), Contains(fmt::format("[{}]", countryId(2))));
    EXPECT_TRUE(player.toasted("You have joined the country"));
    ASSERT_EQ(game().screens.getCurUIName(), route::CvcMember::name);
    EXPECT_EQ(player.text("lbl_class"), "Commoner");
    // Asks the server itself, so the membership is checked apart from what the page shows.
    const Value membership = Value(player.ask("getMyCountry"));
    EXPECT_EQ(membership[2]["cid"].whole(), countryId(2)) << "the server has him in Chu";
    EXPECT_EQ(membership[4]["state"].integer(), CountryPost::commoner);
    EXPECT_EQ(user().ug, foundersPurse);
    expectInStepWithServer(player);
}

// Friday at 20:00 UTC, an hour before the generals are named.
constexpr double fridayEvening = VirtualClock::defaultStart + 4 * 86'400 + 8 * 3600;
// From Friday 20:00, fourteen hours lead to Saturday 10:00, past the naming at 21:00 and before
// the challenge at 20:00.
constexpr double untilSaturdayMorning = 14 * 3600;
constexpr int qin = 1;

DriverOptions onFridayEvening() {
    return {.clock = std::make_shared<VirtualClock>(fridayEvening)};
}

// A commoner of Qin at the top of the arena, in a suit; the generals are named while he sleeps.
struct Regicide : Journey {
    // The order matters. Strength, suit and vip are set before the login, country and ladder after
    // it, and the jump comes last: the generals are named during it, so his place has to be
    // settled by then.
    Regicide() : Journey(onFridayEvening()) {
        setUpChampion(player, 40);
        dressInSuit(player);
        player.set("vip", 3);
        pauseIdleLoop(player);
        player.login();
        countries::enterCountry(player, qin, CountryPost::commoner);
        countries::leadArena(player);
        player.clock().jumpWall(untilSaturdayMorning);
    }

    void openMail() {
        player.tap("btn_mail");
        player.tap("btn_view");
    }
};

TEST_F(Regicide, AGeneralOpensHisMailSignsUpWithHisSuitAndSeesHimselfQueued) {
    openMail();
    ASSERT_TRUE(game().dialogs.isShowing(route::CvcRegicide::name));
    EXPECT_EQ(player.text("lbl_state"), "This week's queue");
    EXPECT_THAT(player.text("lbl_time"), HasSubstr("Starts in"));
    EXPECT_THAT(player.text("list_threat"), Not(HasSubstr(user().uname)));

    // A refused sign-up still counts as sent, so the second try below makes it two equal requests.
    // The suit's flag is already 1 after the first.
    refuseNext(player, "joinVsKing");
    tapAll({"btn_join", "btn_activate"});
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_EQ(user().isSuitActivating, 1);
    EXPECT_THAT(player.sent("joinVsKing"), ElementsAre("[1]"));

    player.tap("btn_join");
    player.tap("btn_activate");
    player.tap("btn_close");
    EXPECT_THAT(player.sent("joinVsKing"), ElementsAre("[1]", "[1]"));
    EXPECT_THAT(player.text("list_threat"), HasSubstr(user().uname));
    EXPECT_THAT(player.text("list_threat"), HasSubstr("Sat 8:00 pm"));
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
