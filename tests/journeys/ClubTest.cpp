/*
 * Covers the way into a club and out of it: finding, applying, joining, founding, the leader's
 * settings, leaving and logging out. Each test starts in the fixture with a player who has no
 * club, opens the finder and works through its widgets, while player.ask goes to the server past
 * the screens. The checks set the page, the client's membership and the server's answers side by
 * side, and the chat is followed too, since it must hear of each change of club.
 */
#include "contracts/club.h"
#include "contracts/GameUI.h"
#include "contracts/chat.h"
#include "contracts/shell.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TextInput.h"
#include "model/User.h"
#include "tests/journeys/ChatJourney.h"

namespace kestrel {
namespace {

using chatting::say;

constexpr Whole ironOath = 101;
constexpr Whole foundingPrice = 100;
constexpr Whole purse = 500;

// The purse is set before the player enters, so the client starts with it. Founding a club brings
// it from 500 to 400.
struct Club : Journey {
    Club() {
        player.set("ug", purse);
        enterAtLevel(player, 20);
    }

    void openClub() { player.tap("img_no"); }

    // Takes text and not a number, so that a test can type something that is no id. The page and
    // the panel each have a btn_search: the first opens the panel and the second, reached by its
    // path, sends the search.
    void search(const std::string& cid) {
        player.tap("btn_search");
        player.fillIn("txt_input", cid);
        player.tap("pnl_search/btn_search");
    }

    // Needs the finder to be open, and uses the same pattern as search(): one button opens the
    // panel, its namesake inside sends the name.
    void found(const std::string& name) {
        player.tap("btn_create");
        player.fillIn("txt_input", name);
        player.tap("pnl_create/btn_create");
    }

    ClubContract& club() { return game().contract<ClubContract>(); }
};

TEST_F(Club, AClubFoundByItsIdIsJoinedAndItsChatChannelOpens) {
    // A second client on the same server as the player, there to receive what is said in the club.
    Driver bree(player, {});
    enterAtLevel(bree, 20, "Bree");
    bree.ask("joinClub", {ironOath});
    // Bree joined by command, past the club screens, so her chat has to be told of the club here.
    // For Ash the join through the finder does this, which is what the test is about.
    bree.game().contract<ChatContract>().updateClub(static_cast<int>(ironOath));
    bree.tap("img_chatback");
    bree.tap("Button_clubChat");

    openClub();
    ASSERT_TRUE(game().screens.getCurUIName() == route::ClubUI::name);
    search("101");
    EXPECT_EQ(player.text("lbl_name"), "Iron Oath");
    expectRefusedThenLostChangeNothing({.command = "joinClub", .press = tapping({"btn_join"})}, [this] {
        EXPECT_EQ(game().screens.getCurUIName(), route::ClubUI::name);
        EXPECT_EQ(club().membership(), nullptr);
    });
    player.tap("btn_join");
    EXPECT_TRUE(player.toasted("You have joined the club"));
    EXPECT_EQ(game().screens.getCurUIName(), route::ClubMember::name);
    EXPECT_EQ(player.text("lbl_id"), "101");
    EXPECT_EQ(player.text("lbl_lv"), "Lv.3");
    EXPECT_EQ(club().myClubId(), ironOath);
    EXPECT_EQ(club().myPost(), ClubPost::member);
    EXPECT_THAT(chatting::clubChangesHeard(player), ElementsAre(ironOath))
        << "the refused and the lost join reported nothing";

    // The chat server heard of the change: what Ash says in the club reaches another member.
    game().contract<ChatContract>().switchWindow();
    player.settle();
    player.tap("Button_clubChat");
    EXPECT_EQ(player.text("Label_title"), "Club Chat");
    say(player, "Well met");
    // Bree's client runs on its own, so it needs its own settle() to take in the message.
    bree.settle();
    EXPECT_EQ(bree.text("img_bubble"), "Well met");
    expectInStepWithServer(player);
}

// Morning Star admits by application: the first is sent, a second is refused in the server's words.
// No control opens the championship yet, so the dialog is shown as the server reports the week's second
// stage; from there the player asks for the clubs still in, as the server pairs them.
TEST_F(Club, TheChampionshipsNextPairingsAreTheClubsTheServerStillHasIn) {
    openClub();
    search(std::to_string(ironOath));
    player.tap("btn_join");
    ASSERT_NE(club().membership(), nullptr);
    game().dialogs.showDialog(route::ClubView{route::ClubView::State::underWay, Value(Json(2)), 0});
    player.settle();
    EXPECT_EQ(player.text("lbl_time"), "The stage is being fought");

    player.tap("btn_next");
    // Exactly one request, with the player's own club as its argument: "[101]" as text.
    ASSERT_THAT(player.sent("getNextCvcList"), ElementsAre(fmt::format("[{}]", ironOath)));
    const std::vector<Value> stillIn = Value(player.ask("getNextCvcList", {ironOath}))[2].list();
    // The first row is compared with the first two clubs, so fewer than two would leave nothing to
    // pair.
    ASSERT_GE(stillIn.size(), 2U) << "Monday's stage left half the field";
    EXPECT_EQ(player.text("lbl_subtitle"), fmt::format("Pairings of the Last {}", stillIn.size()));
    // The cast is to a reference, so a widget that is no ListView ends the test with an exception
    // instead of giving a null pointer.
    Node& firstPair = dynamic_cast<ListView&>(player.widget("pnl_result")).row(0);
    EXPECT_EQ(firstPair.get("lbl_name1").shownText(), stillIn.at(0)["name"].text());
    EXPECT_EQ(firstPair.get("lbl_name2").shownText(), stillIn.at(1)["name"].text());
}

TEST_F(Club, AnApplicationIsSentOnceAndLeavesThePlayerInTheFinder) {
    openClub();
    search("102");
    player.tap("btn_apply");
    EXPECT_TRUE(player.toasted("Application sent"));
    // Clears the first message, so that the exact match below sees the refusal alone.
    player.toasts().clear();
    player.tap("btn_apply");
    EXPECT_THAT(player.toasts(), ElementsAre("You have already applied to that club"));
    EXPECT_EQ(game().screens.getCurUIName(), route::ClubUI::name);
    EXPECT_EQ(club().membership(), nullptr);
}

TEST_F(Club, ASearchForNoClubShowsTheEmptyFinder) {
    openClub();
    // An id that no club has, text that is not a number, and twenty digits, more than a 64-bit
    // integer can hold. All must end in the same message, and none may leave a club on the page to
    // join.
    for (const std::string typed : {"999", "12ab", "99999999999999999999"}) {
        search(typed);
        EXPECT_TRUE(player.toasted("No club fits you"));
        EXPECT_FALSE(player.isShown("btn_join"));
    }
    player.tap("btn_search");
    player.tap("pnl_search/btn_search");
    EXPECT_TRUE(player.toasted("Enter a club ID"));
    // The three typed searches reach the server, and the empty one is stopped by the client with
    // its own message.
    EXPECT_THAT(player.sent("findClub"), SizeIs(3));
}

TEST_F(Club, AFounderNamesTheClubInTwelveCharactersAndPaysTheServersPrice) {
    openClub();
    player.tap("btn_create");
    player.tap("txt_input");
    // Thirteen characters are typed and the field keeps twelve.
    player.type("Thirteenchars");
    EXPECT_EQ(player.text("txt_input"), "Thirteenchar");

    // These go past the text field, so it is the server's own limit that refuses the empty name
    // and the one of thirteen characters.
    for (const std::string name : {"", "Thirteenchars"})
        EXPECT_EQ(player.ask("createClub", {name}).at(0), Json(0)) << name;
    player.fillIn("txt_input", "Iron Oath");
    player.tap("pnl_create/btn_create");
    EXPECT_TRUE(player.toasted("That club name is taken"));
    // The dialog stays open after a refusal, so the founder can try another name at once, as the
    // next step does.
    EXPECT_TRUE(game().dialogs.isShowing(route::ClubSet::name));
    EXPECT_EQ(club().membership(), nullptr);
    expectInStepWithServer(player);

    player.fillIn("txt_input", "Thirteenchar");
    player.tap("pnl_create/btn_create");
    EXPECT_FALSE(game().dialogs.isShowing(route::ClubSet::name));
    EXPECT_EQ(player.text("lbl_name"), "Thirteenchar");
    EXPECT_EQ(club().myPost(), ClubPost::leader);
    EXPECT_EQ(user().ug, purse - foundingPrice);
    expectInStepWithServer(player);
}

TEST_F(Club, TheLeaderSetsThePowerAndTheNoticeAndThePageFollows) {
    openClub();
    found("Emberwatcher");
    const Whole cid = club().myClubId();
    // Shows the dialog directly in the wanted mode, for the club that was just founded.
    const auto openClubSet = [&](route::ClubSet::Mode mode) {
        game().dialogs.showDialog(route::ClubSet{.mode = mode, .text = "", .cid = cid});
        player.settle();
    };
    openClubSet(route::ClubSet::Mode::minimumPower);
    // One has an exponent and the other a sign; neither counts as a whole number here, although a
    // lenient parser would take both.
    for (const std::string typed : {"9e9", "-3"}) {
        player.fillIn("txt_input", typed);
        player.tap("pnl_setzhanli/btn_setzhanli");
        EXPECT_TRUE(player.toasted("Enter the power as a whole number"));
    }
    player.fillIn("txt_input", "5000");
    player.tap("pnl_setzhanli/btn_setzhanli");
    EXPECT_TRUE(player.toasted("Set"));
    EXPECT_EQ(club().club()->zhanli, 5000);

    openClubSet(route::ClubSet::Mode::notice);
    player.fillIn("txt_input", "Bring a friend");
    player.tap("pnl_setnote/btn_setnote");
    EXPECT_FALSE(game().dialogs.isShowing(route::ClubSet::name));
    EXPECT_EQ(player.text("lbl_note"), "Notice: Bring a friend");
}

TEST_F(Club, AnApplicationIsAnsweredByTheComputerLeaderOnTheServersClock) {
    constexpr Whole morningstar = 102; // takes applications only
    openClub();
    const auto applyToMorningstar = [&] {
        player.tap(player.widget("btn_apply")); // the first club that takes applications
    };
    applyToMorningstar();
    EXPECT_TRUE(player.toasted("Application sent"));
    applyToMorningstar();
    EXPECT_TRUE(player.toasted("already applied"));
    EXPECT_EQ(club().membership(), nullptr);

    // Moves the clock by 960 seconds, enough for the computer leader to answer, and opens the club
    // screen again to fetch the outcome.
    player.clock().advance(16 * 60);
    club().openClubScreen();
    player.settle();
    // Either answer is right. Accepted, the player lands on the member page of that club; refused,
    // he must be able to apply again, which a pending application would prevent.
    if (game().screens.getCurUIName() == route::ClubMember::name) {
        EXPECT_EQ(club().myClubId(), morningstar);
    } else {
        applyToMorningstar();
        EXPECT_TRUE(player.toasted("Application sent")) << "the refusal ended the application";
    }
}

TEST_F(Club, LeavingAndLoggingOutForgetTheClub) {
    openClub();
    // Puts the player in a club without a search or a message; which one is left open, so its id
    // is read afterwards.
    player.tap("btn_refresh");
    ASSERT_NE(club().membership(), nullptr);
    EXPECT_THAT(player.toasts(), IsEmpty());
    const Whole joined = club().myClubId();
    EXPECT_THAT(chatting::clubChangesHeard(player), ElementsAre(joined));

    // The server is told by command, so the client still believes in its membership until
    // leftClub() makes it forget. The chat then hears 0.
    player.ask("exitClub", {0, joined});
    club().leftClub();
    player.settle();
    EXPECT_THAT(chatting::clubChangesHeard(player), ElementsAre(joined, 0));
    EXPECT_EQ(club().membership(), nullptr);
    EXPECT_EQ(club().club(), nullptr);
    EXPECT_EQ(game().screens.getCurUIName(), route::MainUI::name) << "leaving goes back to the main page";

    openClub();
    EXPECT_EQ(game().screens.getCurUIName(), route::ClubUI::name);
    player.tap("btn_refresh");
    ASSERT_NE(club().club(), nullptr);
    // Logging out has to clear the club as well, or its membership and skills would pass to
    // whoever logs in next.
    game().contract<GameUI>().doExitGame();
    player.settle();
    EXPECT_EQ(club().membership(), nullptr);
    EXPECT_TRUE(user().clubSkills.empty());
}

} // namespace
} // namespace kestrel
