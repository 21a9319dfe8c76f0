#include "contracts/country.h"
#include "model/CountryRules.h"
#include "model/User.h"
#include "server/game/ArenaLadder.h"
#include "tests/journeys/CountryJourney.h"
#include "tools/drive/BossFights.h"

namespace kestrel {
namespace {

// Chu, one of the seven against the emperor's Qin.
constexpr int weeksCountry = 2;
constexpr int weeksLevel = 40;
constexpr double dayLength = 86'400;
// The virtual clock starts on a Monday at noon UTC.
constexpr double weekBegan = VirtualClock::defaultStart - 12 * 3600;

enum WeekDay { monday, tuesday, wednesday, thursday, friday, saturday, sunday, nextMonday };

// A strong commoner of Chu at the top of the arena, who will be named a general on Friday night. He plays
// the week on the virtual clock, and the server runs its events by itself.
struct CountryWeek : Journey {
    CountryWeek() {
        setUpChampion(player, weeksLevel);
        pauseIdleLoop(player);
        player.login();
        countries::enterCountry(player, weeksCountry, CountryPost::commoner);
        player.server().act(player.account(), [](server::Call& call) {
            server::ArenaLadder& ladder = server::arenaLadder(call);
            std::erase_if(ladder.places,
                          [&](const server::LadderPlace& place) { return place.uid == call.player.uid; });
            ladder.places.insert(ladder.places.begin(), {call.player.uid, 5000});
        });
    }

    void waitUntil(WeekDay day, int hour, int minute = 0) {
        const double moment = weekBegan + static_cast<double>(day) * dayLength + hour * 3600 + minute * 60;
        ASSERT_GT(moment, player.clock().wall()) << "the week's moments come in order";
        player.wait(moment - player.clock().wall());
    }

    // One of the event buttons of the own country page.
    void openEvent(std::string_view button) {
        game().contract<CountryContract>().openCountryScreen();
        player.settle();
        player.tap(button);
    }

    // From the town.
    void openMailbox() {
        player.tap("btn_main");
        player.tap("btn_mail");
    }
    // Every reward of the mailbox.
    void claimMail() {
        openMailbox();
        while (player.isShown("btn_getreward"))
            player.tap("btn_getreward");
        player.tap("btn_close");
    }

};

struct WeekMoment {
    WeekDay day;
    int hour, minute;
    std::string what;
    std::function<void()> play;
};

TEST_F(CountryWeek, EachEventOpensRunsAndPaysInItsTurn) {
    const std::vector<WeekMoment> week{
        {monday, 13, 0, "the knockout's sign-up",
         [this] {
             openEvent("btn_flock");
             EXPECT_EQ(player.text("lbl_stast"), "Sign-up is open, from 9 pm until 6 pm the next day");
             player.tap("btn_join");
             EXPECT_EQ(player.text("lbl_stast"), "You have signed up");
             player.tap("btn_close");
         }},
        {monday, 19, 5, "the knockout's first round",
         [this] {
             openEvent("btn_flock");
             EXPECT_EQ(player.text("lbl_stast"), "Today's bracket");
             EXPECT_THAT(player.text("pnl_ing"), HasSubstr("My Country"));
             player.tap("btn_close");
         }},
        {monday, 19, 30, "the knockout's reward",
         [this] {
             openMailbox();
             EXPECT_TRUE(player.sees("The knockout is over"));
             player.tap("btn_close");
             const Whole before = user().ucoin;
             claimMail();
             EXPECT_GT(user().ucoin, before);
         }},
        {friday, 22, 0, "the Central Plains sign-up",
         [this] {
             openEvent("btn_upon");
             EXPECT_EQ(player.text("btn_encourage"), "Join the war");
             player.tap("btn_encourage");
             EXPECT_TRUE(player.toasted("You have joined the war"));
             EXPECT_EQ(player.text("btn_encourage"), "Cheer");
             player.tap("btn_close");
         }},
        {saturday, 10, 0, "the generals' sign-up",
         [this] {
             openMailbox();
             player.tap("btn_view");
             EXPECT_EQ(player.text("lbl_state"), "This week's queue");
             player.tap("btn_join");
             EXPECT_THAT(player.text("list_threat"), HasSubstr(user().uname));
             player.tap("btn_close");
             player.tap("btn_close");
         }},
        {saturday, 19, 45, "the Central Plains result",
         [this] {
             openEvent("btn_upon");
             EXPECT_EQ(player.text("Label_115"), "The war is over");
             player.tap("btn_get");
             player.tap("btn_close");
         }},
        {saturday, 20, 30, "the generals' result",
         [this] {
             openMailbox();
             player.tap("btn_view");
             EXPECT_EQ(player.text("lbl_state"), "Over");
             EXPECT_THAT(player.text("lbl_king"), HasSubstr("The crown went to"));
             player.tap("btn_close");
             player.tap("btn_close");
         }},
        {saturday, 22, 0, "the Hun raid's sign-up",
         [this] {
             openEvent("btn_huns");
             EXPECT_EQ(player.text("btn_join"), "Sign up");
             player.tap("btn_join");
             EXPECT_EQ(player.text("btn_join"), "Signed up");
             player.tap("btn_close");
         }},
        {sunday, 19, 15, "the Hun raid",
         [this] {
             openEvent("btn_huns");
             EXPECT_EQ(player.text("lbl_state"), "The battle rages");
             player.tap("btn_close");
         }},
        {sunday, 19, 40, "the Hun raid's reward",
         [this] {
             openEvent("btn_huns");
             EXPECT_EQ(player.text("lbl_state"), "The war is over");
             player.tap("btn_join");
             const Whole before = user().ucoin;
             player.tap("btn_get");
             EXPECT_GT(user().ucoin, before);
         }},
        {nextMonday, 12, 0, "the next week", [] {}},
    };
    for (const WeekMoment& moment : week) {
        SCOPED_TRACE(moment.what);
        waitUntil(moment.day, moment.hour, moment.minute);
        moment.play();
        expectInStepWithServer(player);
    }
}

} // namespace
} // namespace kestrel
