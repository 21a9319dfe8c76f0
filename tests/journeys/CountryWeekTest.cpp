/*
 * Plays one week of the countries' events in a single test with one player. The test holds a list
 * of moments, each a day, a time and the steps to take; the loop waits for the moment, runs its
 * steps and compares client and server. The moments build on each other: leading the arena makes
 * him a general, the generals' challenge gives him the crown, the crown lets him sign up for the
 * throne, and the throne makes his country the palace's guards. Moving or dropping one can
 * therefore break later ones.
 */
#include "contracts/country.h"
#include "model/CountryRules.h"
#include "model/Inventory.h"
#include "model/Model.h"
#include "model/TheftRules.h"
#include "model/User.h"
#include "tests/journeys/CountryJourney.h"
#include "tools/drive/BossFights.h"

namespace kestrel {
namespace {

// Chu, one of the seven against the emperor's Qin.
constexpr int weeksCountry = 2;
constexpr int weeksLevel = 100;
constexpr double dayLength = 86'400;
// The virtual clock starts on a Monday at noon UTC.
constexpr double weekBegan = VirtualClock::defaultStart - 12 * 3600;

// The values count the days since weekBegan and enter waitUntil()'s sum. nextMonday is 7 and not 0
// again, so its 13:00 is 7 * 86,400 + 13 * 3,600 = 651,600 seconds after the week began.
enum WeekDay { monday, tuesday, wednesday, thursday, friday, saturday, sunday, nextMonday };

// A commoner of Chu who leads the arena and outmatches every king: named a general on Friday night, he takes
// Chu's crown on Saturday and the throne on Sunday. He plays the week on the virtual clock, from Monday
// afternoon to the next Monday, and the server runs its events by itself.
struct CountryWeek : Journey {
    // The champion is set up before the login, country and ladder after it. leadArena() comes
    // last, since enterCountry() also enters him on the ladder and the first place has to be the
    // one that stays.
    CountryWeek() {
        setUpChampion(player, weeksLevel);
        pauseIdleLoop(player);
        player.login();
        countries::enterCountry(player, weeksCountry, CountryPost::commoner);
        countries::leadArena(player);
    }

    void waitUntil(WeekDay day, int hour, int minute) {
        // Saturday 20:30 is 5 * 86,400 + 20 * 3,600 + 30 * 60 = 505,800 seconds after Monday's
        // midnight. The check leaves the method before a wait of zero or less. Only the rest from
        // the clock's present time is waited, so the time that a moment's own steps took does not
        // push the next one back.
        const double moment = weekBegan + static_cast<double>(day) * dayLength + hour * 3600 + minute * 60;
        ASSERT_GT(moment, player.clock().wall()) << "the week's moments come in order";
        player.wait(moment - player.clock().wall());
    }

    void openCountry() {
        game().contract<CountryContract>().openCountryScreen();
        player.settle();
    }
    // One of the event buttons of the own country page.
    void openEvent(std::string_view button) {
        // Each event is reached from the country page, wherever the previous moment ended.
        openCountry();
        player.tap(button);
    }

    // From the town.
    void openMailbox() {
        // btn_main leaves the country page, as the mailbox is opened from the town.
        player.tap("btn_main");
        player.tap("btn_mail");
    }
    // The generals' challenge, from its mail.
    void openChallenge() {
        openMailbox();
        player.tap("btn_view");
        ASSERT_TRUE(game().dialogs.isShowing(route::CvcRegicide::name));
    }
    void closeChallenge() {
        // One tap for the challenge and one for the mailbox below it, from which openChallenge()
        // came.
        player.tap("btn_close");
        player.tap("btn_close");
    }
    // Every reward that the mailbox holds.
    void claimMail() {
        openMailbox();
        // Each claim has to take its button away in the end, or the loop would not stop. With no
        // reward in the mailbox nothing is tapped and the mailbox is just closed again.
        while (player.isShown("btn_getreward"))
            player.tap("btn_getreward");
        player.tap("btn_close");
    }

    // The throne contest, as a king opens it before its mail comes.
    void openContest() {
        openCountry();
        // The contest lies one page behind btn_emperor, so closeContest() has two pages to close.
        player.tap("btn_emperor");
        player.tap("btn_found");
    }
    void closeContest() {
        player.tap("btn_close1");
        player.tap("btn_close");
    }

    Whole owned(int item) { return game().model.inventory.getItemCount(item); }
    // Of what the palace's boxes hold.
    Whole boxItemsOwned() {
        using namespace ItemId;
        // The test does not fix what a box holds, so the four kinds are added up and a gain in one
        // of them shows in the sum.
        return owned(artifactFragment) + owned(mountStone) + owned(medalToken) + owned(skillBook);
    }

    // What the country page names as the king.
    std::string shownKing() {
        // Leaves the country page open, so the caller can go on reading labels from it.
        openCountry();
        return player.text("lbl_king");
    }
};

// One entry of the timetable. The text in what appears with the checks that fail while play runs.
struct WeekMoment {
    WeekDay day;
    int hour, minute;
    std::string what;
    std::function<void()> play;
};

TEST_F(CountryWeek, EachEventOpensRunsAndPaysInItsTurn) {
    // Measures the gold around the claim and asks only that it grew, not by how much. The moments
    // that use it capture it by reference, which holds because the list does not outlive the
    // test's body.
    const auto gainsGold = [this](const std::function<void()>& claim) {
        const Whole before = user().ucoin;
        claim();
        EXPECT_GT(user().ucoin, before);
    };
    // Has to stay in order of time, as waitUntil() only goes forward.
    const std::vector<WeekMoment> week{
        {monday, 13, 0, "the knockout's sign-up",
         [this] {
             openEvent("btn_flock");
             EXPECT_EQ(player.text("lbl_stast"), "Sign-up is open, from 9 pm until 6 pm the next day");
             player.tap("btn_join");
             EXPECT_EQ(player.text("lbl_stast"), "You have signed up");
             EXPECT_TRUE(player.isShown("btn_urge"));
             player.tap("btn_close");
         }},
        {monday, 19, 5, "the knockout's rounds",
         [this] {
             openEvent("btn_flock");
             EXPECT_EQ(player.text("lbl_stast"), "Today's bracket");
             EXPECT_THAT(player.text("pnl_ing"), HasSubstr("My Country"));
             player.tap("btn_close");
         }},
        {monday, 19, 30, "the knockout's reward by mail",
         [&] {
             openMailbox();
             EXPECT_TRUE(player.sees("The knockout is over"));
             // Closed first because claimMail() opens the mailbox itself.
             player.tap("btn_close");
             gainsGold([this] { claimMail(); });
         }},
        {friday, 22, 0, "the Central Plains sign-up, and the new general's mail",
         [this] {
             openEvent("btn_upon");
             EXPECT_EQ(player.text("btn_encourage"), "Join the war");
             player.tap("btn_encourage");
             EXPECT_TRUE(player.toasted("You have joined the war"));
             EXPECT_EQ(player.text("btn_encourage"), "Cheer");
             player.tap("btn_close");
             openMailbox();
             EXPECT_TRUE(player.sees("You are a general now"));
             player.tap("btn_close");
         }},
        {saturday, 10, 0, "the generals' sign-up",
         [this] {
             openChallenge();
             EXPECT_EQ(player.text("lbl_state"), "This week's queue");
             // The queue is read before and after the tap, so that his name in it comes from this
             // sign-up.
             EXPECT_THAT(player.text("list_threat"), Not(HasSubstr(user().uname)));
             player.tap("btn_join");
             EXPECT_THAT(player.text("list_threat"), HasSubstr(user().uname + " Sat 8:00 pm"))
                 << "he leads his country's arena";
             closeChallenge();
         }},
        {saturday, 19, 10, "the Central Plains war",
         [this] {
             openEvent("btn_upon");
             EXPECT_EQ(player.text("lbl_readyState"), "The war is being fought...");
             player.tap("btn_close");
         }},
        {saturday, 19, 45, "the Central Plains spoils",
         [&] {
             openEvent("btn_upon");
             EXPECT_EQ(player.text("Label_115"), "The war is over");
             // CountryWarTest.cpp accepts a defeat; here the victory is required, since the gold
             // comes only with it.
             EXPECT_TRUE(player.sees("The alliance of seven has swept Qin!"));
             gainsGold([this] { player.tap("btn_get"); });
             player.tap("btn_close");
         }},
        {saturday, 20, 30, "the generals' challenge: he takes the crown",
         [this] {
             // The crown is checked in two places: on the country page, and in the challenge's own
             // report, which the general's mail still opens.
             EXPECT_EQ(shownKing(), user().uname);
             EXPECT_EQ(player.text("lbl_class"), "King");
             openChallenge();
             EXPECT_EQ(player.text("lbl_state"), "Over");
             EXPECT_EQ(player.text("lbl_king"), fmt::format("The crown went to {}!", user().uname));
             closeChallenge();
         }},
        {saturday, 22, 0, "the Hun raid's sign-up",
         [this] {
             openEvent("btn_huns");
             EXPECT_EQ(player.text("btn_join"), "Sign up");
             player.tap("btn_join");
             EXPECT_EQ(player.text("btn_join"), "Signed up");
             player.tap("btn_close");
         }},
        {sunday, 10, 0, "the kings' sign-up for the throne",
         [this] {
             // The sign-up depends on Saturday's crown, as the throne is contested by the kings.
             openContest();
             EXPECT_EQ(player.text("lbl_state"), "Sign-up open");
             player.tap("btn_join");
             EXPECT_TRUE(player.toasted("Signed up: the pairings can be seen from 7 pm"));
             EXPECT_EQ(player.text("btn_join"), "Signed up");
             closeContest();
         }},
        {sunday, 19, 15, "the Hun raid",
         [this] {
             openEvent("btn_huns");
             EXPECT_EQ(player.text("lbl_state"), "The battle rages");
             player.tap("btn_close");
         }},
        {sunday, 19, 40, "the Hun raid's reward",
         [&] {
             openEvent("btn_huns");
             EXPECT_EQ(player.text("lbl_state"), "The war is over");
             // Once the raid is over, the button that signed him up leads to the rewards, where
             // btn_get claims them.
             player.tap("btn_join");
             EXPECT_THAT(player.text("pnl_giftinfo"), HasSubstr("points"));
             gainsGold([this] { player.tap("btn_get"); });
         }},
        {sunday, 20, 5, "the throne contest",
         [this] {
             openContest();
             EXPECT_EQ(player.text("lbl_state"), "Round 1 over");
             EXPECT_THAT(player.text("svc_report"), HasSubstr("Round 1:"));
             closeContest();
         }},
        {sunday, 20, 25, "the throne's result by mail: he is the emperor",
         [this] {
             openMailbox();
             player.tap("btn_view");
             ASSERT_TRUE(game().dialogs.isShowing(route::CvcCourse::name));
             EXPECT_EQ(player.text("lbl_state"), "Over");
             EXPECT_EQ(player.text("lbl_king"), fmt::format("The throne goes to {}!", user().uname));
             player.tap("btn_close1");
             player.tap("btn_close");
             // Taken while the reward is still unclaimed, so that the gain in prestige comes from
             // claimMail().
             const Whole prestige = owned(ItemId::prestige);
             claimMail();
             EXPECT_GT(owned(ItemId::prestige), prestige);
         }},
        {sunday, 20, 35, "the palace theft: the emperor's country guards",
         [this] {
             openEvent("btn_steal");
             EXPECT_EQ(player.text("lbl_title"), "Guard the Palace");
             EXPECT_EQ(player.text("lbl_stealNum"), std::to_string(theft::chances));
             // Counted before the fight. One fight must use up one chance and raise this sum.
             const Whole loot = boxItemsOwned();
             player.tap("img_play1/img_icon");
             player.tap("btn_yes");
             watchFight(player);
             EXPECT_EQ(player.text("lbl_stealNum"), std::to_string(theft::chances - 1));
             EXPECT_GT(boxItemsOwned(), loot) << "the thief's box is his";
             player.tap("btn_close");
         }},
        {nextMonday, 13, 0, "the next week's knockout, which a king joins without signing up",
         [this] {
             openEvent("btn_flock");
             EXPECT_EQ(player.text("lbl_stast"), "You have joined the knockout");
             player.tap("btn_close");
         }},
    };
    // SCOPED_TRACE holds for one turn of the loop and adds the moment's name to each failure in
    // it. Comparing with the server after each moment shows which one set the two apart.
    for (const WeekMoment& moment : week) {
        SCOPED_TRACE(moment.what);
        waitUntil(moment.day, moment.hour, moment.minute);
        moment.play();
        expectInStepWithServer(player);
    }
}

} // namespace
} // namespace kestrel
