/*
 * Plays one long scenario in which two clients share a server and a clock for a week and a little
 * more. The fixture prepares both heroes, and the test holds a table of moments, each with a time
 * and the steps to play then. A loop moves the clock to each moment, plays it, then compares both
 * clients with the server and looks for mails delivered twice. Later moments build on earlier
 * ones, such as the club, the general's rank, the crown and the throne, so they can't be reordered
 * or dropped singly.
 */
#include "contracts/country.h"
#include "model/CountryRules.h"
#include "model/Inventory.h"
#include "model/Model.h"
#include "model/TheftRules.h"
#include "model/User.h"
#include "tests/journeys/CountryJourney.h"
#include "tests/journeys/TwoPlayers.h"
#include "tools/drive/BossFights.h"

#include <fmt/format.h>

// A namespace of its own, as the country week's journey may share its batch.
namespace kestrel::twoclients {
namespace {

using namespace together;

// Ash of Chu and Bree of Qin, the emperor's country that the seven rise against.
constexpr int ashsCountry = 2;
constexpr int breesCountry = 1;
constexpr int ashsLevel = 100;
// Must stay low enough for Ash to beat her in the palace and high enough for her to beat the night
// watch; stealAndCatch() needs both.
constexpr int breesLevel = 60;
// Second on the arena's ladder, below Ash's 5000.
constexpr Whole breesScore = 4000;
// Above the champion's gear, so that he outmatches every computer-run king.
constexpr int ashsStrengthening = 15;
// A computer player's club of level 3, whose caravans run, and which takes anyone.
constexpr Whole ironOath = 101;
// In seconds, like the clock that waitUntil() compares with.
constexpr double dayLength = 86'400;
// The virtual clock starts on a Monday at noon UTC.
constexpr double weekBegan = VirtualClock::defaultStart - 12 * 3600;

// The values are the days since the first midnight, 0 to 7, and are multiplied by dayLength. The
// second Monday therefore needs a value of its own and can't wrap round to 0.
enum WeekDay { monday, tuesday, wednesday, thursday, friday, saturday, sunday, nextMonday };

// The letter and its answer are counted by searching for their text, so neither may contain the
// other.
const std::string firstLetter = "Caravans at one?";
const std::string answer = "Yes, in Iron Oath";

// Two clients on one practice server and one clock play a week: they become friends, write, escort the
// caravans of one club, meet in the arena and stand for rival countries through the countries' week. Ash,
// who leads the arena, takes Chu's crown and the throne; Bree steals from his palace.
struct TwoPlayersWeek : Journey {
    // Gear and level are set before each login, so that the client loads the finished hero;
    // country and arena place follow once the player is logged in. Ash takes the lead of the arena
    // before Bree is placed behind him.
    TwoPlayersWeek() {
        setUpChampion(player, ashsLevel);
        strengthenGear(player, ashsStrengthening);
        pauseIdleLoop(player);
        player.login();
        countries::enterCountry(player, ashsCountry, CountryPost::commoner);
        countries::leadArena(player);
        setUpChampion(bree, breesLevel, "Bree");
        pauseIdleLoop(bree);
        bree.login("Bree");
        countries::enterCountry(bree, breesCountry, CountryPost::commoner);
        // Places count from zero here: 1 is the second, behind Ash.
        countries::standInArena(bree, 1, breesScore);
    }

    void waitUntil(WeekDay day, int hour, int minute) {
        // Tuesday 12:00 is one day and twelve hours after weekBegan: 86,400 + 43,200 = 129,600
        // seconds.
        const double moment = weekBegan + static_cast<double>(day) * dayLength + hour * 3600 + minute * 60;
        // Earlier steps use up time on the same clock. If they ran past this moment, the wait
        // would be negative, so the test fails here instead.
        ASSERT_GT(moment, player.clock().wall()) << "the week's moments come in order";
        player.wait(moment - player.clock().wall());
    }

    // One of the event buttons of the own country page.
    static void openEvent(Driver& one, std::string_view button) {
        // Opens the page through the client's contract, so it works from whatever page the player
        // is on; settling lets the buttons appear before the tap.
        one.game().contract<CountryContract>().openCountryScreen();
        one.settle();
        one.tap(button);
    }
    static void signUp(Driver& one, std::string_view event, std::string_view button) {
        openEvent(one, event);
        one.tap(button);
    }

    static void startCaravan(Driver& one) {
        openEscort(one);
        one.tap("btn_begin");
        // Shows that the caravan has really set out, as the later moments collect its trips.
        EXPECT_EQ(one.text("lbl_time"), "Escorting trip 1");
        closeEscort(one);
    }

    static void closeDialogs(Driver& one) {
        // Stops after three closes, so a button that stays on screen can't keep the loop going.
        for (int open = 0; open < 3 && one.isShown("btn_close"); ++open)
            one.tap("btn_close");
    }

    static Whole owned(Driver& one, int item) { return one.game().model.inventory.getItemCount(item); }
    // The sum over four kinds of item: whichever of them a box gives, the total rises, so the
    // checks need not know what was inside.
    static Whole boxItemsOwned(Driver& one) {
        using namespace ItemId;
        return owned(one, artifactFragment) + owned(one, mountStone) + owned(one, medalToken) +
               owned(one, skillBook);
    }

    // The night watch attacks the thief once, and she sees its replay; the guard who beats her takes her box.
    void stealAndCatch() {
        openEvent(bree, "btn_steal");
        ASSERT_EQ(bree.text("lbl_title"), "Palace Theft");
        bree.tap("btn_steal");
        bree.wait(static_cast<double>(theft::searchSeconds));
        // The client asks for a fight's log when it has been attacked, so the first such request
        // marks the night watch's attack.
        bree.waitUntil([&] { return !bree.sent("getLogByID").empty(); }, "the night watch's attack");
        watchFight(bree);
        ASSERT_THAT(bree.text("lbl_stealtime"), HasSubstr("Holding a")) << "she beat the night watch";
        // Taken while she still holds the box, whose content is not yet hers. The last check below
        // compares with this number.
        const Whole breesLoot = boxItemsOwned(bree), ashsLoot = boxItemsOwned(player);

        openEvent(player, "btn_steal");
        // The same button opens the guard's side for Ash and the thief's side for Bree, which is
        // why he must be emperor before this is played.
        EXPECT_EQ(player.text("lbl_title"), "Guard the Palace");
        // A player in the palace is attacked from her card.
        player.tap("img_play1/img_icon");
        EXPECT_EQ(player.text("btn_ignore"), "Attack");
        player.tap("btn_ignore");
        watchFight(player);
        // Exactly one attack was sent, and it names Bree by her id.
        EXPECT_THAT(player.sent("pvsteal"), ElementsAre(fmt::format("[{}]", bree.game().user.uid)));
        EXPECT_GT(boxItemsOwned(player), ashsLoot) << "the guard takes the thief's box";
        player.tap("btn_close");

        // The list of sent requests keeps growing, so the second entry is the guard's attack and
        // the first is still the night watch's.
        bree.waitUntil([&] { return bree.sent("getLogByID").size() == 2; }, "the guard's attack");
        watchFight(bree);
        EXPECT_EQ(bree.text("lbl_stealtime"), "No box yet");
        bree.tap("btn_close");
        EXPECT_EQ(boxItemsOwned(bree), breesLoot) << "the box is not hers as well";
    }

    // Runs after every moment of the week, for both players, since a step of one can change what
    // the other is owed.
    void expectInStep() {
        expectInStepWithServer(player);
        expectInStepWithServer(bree);
        expectNoMailTwice(player);
        expectNoMailTwice(bree);
    }

    // Built from the first driver, so that both share its server and clock. The base class is
    // constructed first, so player exists by then.
    Driver bree{player, {}};
};

// One row of the week: when it happens, what a failure report calls it, and the steps to play.
struct WeekMoment {
    WeekDay day;
    int hour, minute;
    std::string what;
    std::function<void()> play;
};

TEST_F(TwoPlayersWeek, NothingIsLostOrCreditedTwiceBetweenThem) {
    // Copied once, before the steps that capture them by reference are built.
    const std::string ashsName = user().uname, breesName = bree.game().user.uname;
    // Keep the rows in order of time, as waitUntil() refuses a moment that has passed.
    const std::vector<WeekMoment> week{
        {monday, 12, 30, "they become friends and write to each other",
         [&] {
             befriend(bree, player);
             mailFriend(bree, player, firstLetter);
             answerMail(player, firstLetter, answer);
             EXPECT_EQ(mailsSaying(player, firstLetter), 1);
             EXPECT_EQ(mailsSaying(bree, answer), 1);
         }},
        {monday, 13, 0, "both join one club, start their caravans and sign up for the knockout",
         [&] {
             // Both have to be in the club before either member list is read below, or the first
             // look would come too early.
             for (Driver* one : {&player, &bree}) {
                 joinClub(*one, ironOath);
                 startCaravan(*one);
                 signUp(*one, "btn_flock", "btn_join");
                 EXPECT_EQ(one->text("lbl_stast"), "You have signed up");
                 one->tap("btn_close");
             }
             expectClubmates(player, bree);
             expectClubmates(bree, player);
         }},
        {monday, 15, 5, "the first trips are collected, and each intercepts a stranger's caravan",
         [&] {
             for (Driver* one : {&player, &bree}) {
                 openEscort(*one);
                 collectTrips(*one);
                 // Passes the other one's name, as the list of targets must not offer a caravan of
                 // the own club.
                 interceptFirst(*one, one == &player ? breesName : ashsName);
                 closeEscort(*one);
             }
             expectClubInStep(player);
             expectClubInStep(bree);
         }},
        {monday, 19, 30, "the knockout's reward comes once to each",
         [&] {
             for (Driver* one : {&player, &bree}) {
                 // Counted before claiming, because a claimed mail leaves the mailbox.
                 EXPECT_EQ(mailsSaying(*one, "The knockout is over"), 1);
                 claimEveryMail(*one);
             }
         }},
        {monday, 23, 5, "the last trips are collected, and a sixth is not",
         [&] {
             for (Driver* one : {&player, &bree}) {
                 openEscort(*one);
                 collectTrips(*one);
                 // Taken after the finished trips are collected, so that one more tap on the same
                 // button must leave the gold as it is.
                 const Whole gold = one->game().user.ucoin;
                 one->tap("btn_getCarGift");
                 EXPECT_EQ(one->game().user.ucoin, gold);
                 closeEscort(*one);
             }
             expectClubInStep(player);
             expectClubInStep(bree);
         }},
        {tuesday, 12, 0, "Bree challenges Ash in the arena and Ash answers; the day's rank rewards",
         [&] {
             // Each is challenger once and defender once, so the sum of scores and the defence log
             // are checked both ways. The rewards are claimed after the fights.
             challengeInArena(bree, player);
             challengeInArena(player, bree);
             claimEveryMail(player);
             claimEveryMail(bree);
         }},
        {friday, 22, 0, "both join the Central Plains war, on either side",
         [&] {
             for (Driver* one : {&player, &bree}) {
                 signUp(*one, "btn_upon", "btn_encourage");
                 EXPECT_TRUE(one->toasted("You have joined the war"));
                 one->tap("btn_close");
             }
             // This rank is what lets Ash sign up for the generals' challenge on Saturday.
             EXPECT_EQ(mailsSaying(player, "You are a general now"), 1);
         }},
        {saturday, 10, 0, "Ash signs up for the generals' challenge",
         [&] {
             // The sign-up is reached from the mailbox and opens on top of it, hence the two
             // closes at the end.
             openMailbox(player);
             player.tap("btn_view");
             player.tap("btn_join");
             EXPECT_THAT(player.text("list_threat"), HasSubstr(ashsName));
             player.tap("btn_close");
             player.tap("btn_close");
         }},
        {saturday, 19, 45, "the alliance's spoils are Ash's, once; Bree's side lost",
         [&] {
             openEvent(player, "btn_upon");
             const Whole gold = user().ucoin;
             player.tap("btn_get");
             EXPECT_GT(user().ucoin, gold);
             const Whole spoils = user().ucoin;
             // The button may be disabled or still open to a tap after the first claim. Either way
             // the gold must stay at the amount reached.
             if (player.canTap("btn_get"))
                 player.tap("btn_get");
             EXPECT_EQ(user().ucoin, spoils);
             player.tap("btn_close");
             openEvent(bree, "btn_upon");
             EXPECT_EQ(bree.text("Label_115"), "The war is over");
             bree.tap("btn_close");
         }},
        {saturday, 22, 0, "both sign up for the Hun raid; Ash is Chu's king",
         [&] {
             for (Driver* one : {&player, &bree}) {
                 signUp(*one, "btn_huns", "btn_join");
                 EXPECT_EQ(one->text("btn_join"), "Signed up");
                 one->tap("btn_close");
             }
             game().contract<CountryContract>().openCountryScreen();
             player.settle();
             // The challenge he signed up for at 10:00 is decided by now, and Sunday's sign-up for
             // the throne needs the crown.
             EXPECT_EQ(player.text("lbl_king"), ashsName);
         }},
        {sunday, 10, 0, "the king signs up for the throne",
         [&] {
             game().contract<CountryContract>().openCountryScreen();
             player.settle();
             player.tap("btn_emperor");
             player.tap("btn_found");
             player.tap("btn_join");
             EXPECT_EQ(player.text("btn_join"), "Signed up");
             // The throne's window has a close button of its own name and goes first, then the one
             // beneath it.
             player.tap("btn_close1");
             player.tap("btn_close");
         }},
        {sunday, 19, 40, "the Hun raid's rewards, once each",
         [&] {
             for (Driver* one : {&player, &bree}) {
                 openEvent(*one, "btn_huns");
                 // The button that took the sign-up on Saturday is tapped again here before the
                 // reward can be fetched.
                 one->tap("btn_join");
                 const Whole gold = one->game().user.ucoin;
                 one->tap("btn_get");
                 EXPECT_GT(one->game().user.ucoin, gold);
                 // Closes what is left open without counting on how many windows the reward leaves
                 // behind.
                 closeDialogs(*one);
             }
         }},
        {sunday, 20, 25, "Ash is the emperor; the throne's prestige comes once",
         [&] {
             const std::string result = fmt::format("The throne contest is over: {} is emperor", ashsName);
             EXPECT_EQ(mailsSaying(player, result), 1);
             EXPECT_EQ(mailsSaying(bree, result), 1) << "every country hears of it";
             EXPECT_EQ(mailsSaying(player, "You won the throne contest"), 1);
             // Prestige is an item, and claimEveryMail() compares gold and diamonds alone, so its
             // gain is checked here.
             const Whole prestige = owned(player, ItemId::prestige);
             claimEveryMail(player);
             EXPECT_GT(owned(player, ItemId::prestige), prestige);
         }},
        {sunday, 20, 35, "Bree steals a box from the emperor's palace, and Ash takes it from her",
         [&] { stealAndCatch(); }},
        {nextMonday, 12, 35, "a week later, their first letters are thrown away",
         [&] {
             // The letters were written from Monday 12:30 on, so at 12:35 a week later they are
             // just over seven days old and gone from both mailboxes.
             EXPECT_EQ(mailsSaying(player, firstLetter), 0);
             EXPECT_EQ(mailsSaying(bree, answer), 0);
         }},
    };
    // The trace names the moment in a failure, and checking after each one ties a difference to
    // the steps that caused it instead of to the week's end.
    for (const WeekMoment& moment : week) {
        SCOPED_TRACE(moment.what);
        waitUntil(moment.day, moment.hour, moment.minute);
        moment.play();
        expectInStep();
    }
}

} // namespace
} // namespace kestrel::twoclients
