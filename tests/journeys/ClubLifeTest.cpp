/*
 * Plays out a club member's daily life against a practice server. Tests press widgets through
 * player, or send a command with player.ask when the screen for it is not the subject, then
 * compare labels, the client's model and the server's answers. ClubLife stocks the player before
 * entering the game, and Interception adds a second player whose caravan can be attacked. What a
 * test changes on the server behind the client's back must be loaded again before the screens can
 * show it. Several tests first try an action with a failing command, and many end by comparing
 * client and server.
 */
#include "contracts/GameUI.h"
#include "contracts/chat.h"
#include "contracts/club.h"
#include "core/Numbers.h"
#include "features/club/Membership.h"
#include "model/ClubPosts.h"
#include "model/ClubRules.h"
#include "model/FixedTables.h"
#include "tests/journeys/ChatJourney.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr Whole computersClub = 101; // level 3, takes anyone
constexpr Whole wolfFang = 103;      // level 2, takes a power of 5000
constexpr int wolfFangsLevel = 30;   // in blue gear, the power that Wolf Fang takes

struct ClubLife : Journey {
    // The purse, the items and the gear are set before enterAtLevel(), so the client has them from
    // its first screen. A test that sets a value later, such as "vip", has to call loadUinfo()
    // itself.
    explicit ClubLife(int level = 20) {
        player.set("ug", 500);
        player.set("ucoin", 5'000'000);
        player.set("item:10", 5000);
        player.set("gear", Quality::blue);
        enterAtLevel(player, level);
    }

    ClubContract& club() { return game().contract<ClubContract>(); }

    // settle() lets the replies and the change of screen finish; without it the next lookup could
    // still meet the old screen.
    void enterClub() {
        club().openClubScreen();
        player.settle();
    }

    // Joins by command instead of through the finder, then opens the club screen so that the
    // client learns of its club. The club must take the player as he stands: Wolf Fang needs the
    // level that Interception passes to the base, while the default club takes anyone.
    void joinComputersClub(Whole cid = computersClub) {
        player.ask("joinClub", {cid});
        enterClub();
    }
};

// Ash, in a level-2 club, and a beginner of another club whose caravan is on the road: the first target.
struct Interception : ClubLife {
    // The base constructor runs first and gives Ash the level and gear for Wolf Fang. Bree has no
    // client of her own: her commands go straight to the server, and she must join a club before
    // she sends her caravan. The two clubs differ, so her caravan can turn up among Ash's targets.
    Interception() : ClubLife(wolfFangsLevel) {
        server::PracticeServer& server = player.server();
        server.set(beginner, "ujob", JobId::warrior);
        server.set(beginner, "ulv", 1);
        server.ask(beginner, "joinClub", {computersClub});
        server.ask(beginner, "clubCar");
        joinComputersClub(wolfFang);
    }

    static constexpr auto beginner = "Bree";
};

// One long story, in which each stage needs the one before: there must be an accepted applicant
// before a deputy can be appointed, and a deputy before the club can be handed over.
TEST_F(ClubLife, AFoundedClubsLeaderWritesTheNoticeTakesAnApplicantHandsTheClubOverAndLeaves) {
    player.tap("img_no");
    player.tap("btn_create");
    player.fillIn("txt_input", "Ashen Oath");
    player.tap("pnl_create/btn_create");
    // Stops here if the founding failed, since the steps below need the leader's buttons.
    ASSERT_EQ(club().myPost(), ClubPost::leader);
    const Whole founded = club().myClubId();
    EXPECT_THAT(chatting::clubChangesHeard(player), ElementsAre(founded));

    // Two taps on this name lead to the notice, while the list of applicants further down is one
    // tap away.
    player.tap("btn_manage");
    player.tap("btn_manage");
    // The first tap opens the text field and the second, after the typing, sends the notice.
    player.tap("btn_setnote");
    player.fillIn("TextField_29", "Meet at nine");
    player.tap("btn_setnote");
    EXPECT_TRUE(player.toasted("Changed"));
    EXPECT_EQ(player.text("lbl_note"), "Notice: Meet at nine");
    player.tap("btn_close");

    // Gives the server's computer players time to apply; an earlier look could find nobody to
    // accept.
    player.wait(90);
    player.tap("btn_manage");
    player.tap("btn_apply");
    // The helper presses the button itself while the command fails. The applicant has to stay on
    // the list, or the real tap below would have nothing to accept.
    expectRefusedThenLostChangeNothing({.command = "agreeClub", .press = tapping({"btn_receive"})},
                                       [&] { EXPECT_TRUE(player.isShown("btn_receive")); });
    EXPECT_TRUE(player.isShown("btn_receive"));
    player.tap("btn_receive");
    EXPECT_EQ(player.text("lbl_state"), "Accepted");
    player.tap("btn_close1");
    player.tap("btn_manage");
    // The same button does two things, depending on the row's post: on a plain member it appoints
    // a deputy, and on the deputy it hands the club over, after a question. The former leader ends
    // as vice leader.
    player.tap("row#2");
    player.tap("btn_give");
    EXPECT_TRUE(player.toasted("Deputy appointed"));
    player.tap("row#2");
    player.tap("btn_give");
    player.tap("btn_yes");
    EXPECT_EQ(club().myPost(), ClubPost::viceLeader);
    EXPECT_THAT(chatting::clubChangesHeard(player), ElementsAre(founded))
        << "the notice and the posts are no change of club";

    player.tap("btn_leave");
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted("You have left the club"));
    EXPECT_EQ(club().membership(), nullptr);
    // An id of 0 is how the chat hears that the player has no club any more.
    EXPECT_THAT(chatting::clubChangesHeard(player), ElementsAre(founded, 0));
    // With the membership gone, the same button that leads to the club opens the finder again.
    player.tap("img_no");
    EXPECT_EQ(game().screens.getCurUIName(), route::ClubUI::name);
    expectInStepWithServer(player);
}

// The club's own smaller card, which only its name opens, does what the player card does to a member.
// The leader's settings switch joining to by application and back, and the club's record follows.
TEST_F(ClubLife, TheLeaderSwitchesJoiningToByApplicationAndBack) {
    player.tap("img_no");
    player.tap("btn_create");
    player.fillIn("txt_input", "Ashen Oath");
    player.tap("pnl_create/btn_create");
    player.tap("btn_manage");
    player.tap("btn_manage");
    EXPECT_EQ(player.text("lbl_allow"), "Joining needs an application (off)");
    player.tap("btn_open");
    EXPECT_EQ(player.text("lbl_allow"), "Joining needs an application (on)");
    // The record's allow is 1 while joining needs an application and 0 while it is open. Label and
    // record are both read after each tap, so a change that reached just one of them fails.
    EXPECT_EQ(club().club()->allow, 1);
    player.tap("btn_open");
    EXPECT_EQ(player.text("lbl_allow"), "Joining needs an application (off)");
    EXPECT_EQ(club().club()->allow, 0);
}

// Follows one member through the posts: member, vice leader, member again, expelled. Each step is
// checked on the server and not just by its message.
TEST_F(ClubLife, TheMemberCardAppointsDemotesAndAfterAskingExpels) {
    player.ask("createClub", {"Ashen Oath"});
    // The uid is taken from the list of applicants, so somebody must have applied by now; the wait
    // allows for that.
    player.wait(90);
    const Whole applicant = Value(player.ask("applyList"))[2][1]["uinfo"]["uid"].whole();
    player.ask("agreeClub", {applicant});
    enterClub();
    // Reads the members afresh at each call, so the card is built from the current post and not
    // from the one before the last tap. It returns the post as the card shows it.
    const auto openCard = [&] {
        const Value members(player.ask("getClubMember", {club().myClubId()}));
        for (const Value& entry : members[2].list())
            if (entry["uid"].whole() == applicant)
                game().dialogs.showDialog(route::ClubMemberViewDetail{ClubMemberEntry::from(entry)});
        player.settle();
        return player.text("lbl_post");
    };
    // Gives the post that the server holds, or 0 when the applicant is not among the members; the
    // last check relies on that 0 to see the expulsion.
    const auto postOnServer = [&] {
        const Value members(player.ask("getClubMember", {club().myClubId()}));
        for (const Value& entry : members[2].list())
            if (entry["uid"].whole() == applicant)
                return entry["state"].integer();
        return 0;
    };

    EXPECT_EQ(openCard(), "Member");
    // The buttons depend on the post: a plain member cannot be demoted, and a vice leader cannot
    // be expelled until he is demoted, which is why the demotion comes before the expulsion.
    EXPECT_FALSE(player.isShown("btn_down"));
    player.tap("btn_up");
    EXPECT_TRUE(player.toasted("Deputy appointed"));
    EXPECT_EQ(postOnServer(), ClubPost::viceLeader);
    EXPECT_FALSE(game().dialogs.isShowing(route::ClubMemberViewDetail::name));
    EXPECT_TRUE(game().dialogs.isShowing(route::ClubMemberView::name)) << "it closes to the member list";

    EXPECT_EQ(openCard(), "Vice Leader");
    EXPECT_FALSE(player.isShown("btn_out"));
    player.tap("btn_down");
    EXPECT_TRUE(player.toasted("Deputy removed"));
    EXPECT_EQ(postOnServer(), ClubPost::member);

    openCard();
    player.tap("btn_out");
    EXPECT_EQ(postOnServer(), ClubPost::member) << "it asks first";
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted("Member expelled"));
    EXPECT_EQ(postOnServer(), 0);
}

// No control opens the line-up: the championship's page would, with the members read from the server.
TEST_F(ClubLife, TheLeaderMovesAMemberToTheBackRowAndForwardAgain) {
    player.ask("createClub", {"Ashen Oath"});
    player.wait(90);
    player.ask("agreeClub", {Value(player.ask("applyList"))[2][1]["uinfo"]["uid"].whole()});
    enterClub();
    // Asks the server again at each call, so the checks after a tap do not read an old list.
    const auto membersOnServer = [&] { return Value(player.ask("getClubMember", {club().myClubId()}))[2]; };
    // Collects the names of the members whose pos is 2, the back row, so one comparison shows both
    // who moved and that nobody else did.
    const auto inTheBackRow = [&] {
        std::vector<std::string> names;
        for (const Value& entry : membersOnServer().list())
            if (entry["pos"].integer() == 2)
                names.push_back(entry["uname"].text());
        return names;
    };
    std::vector<ClubMemberEntry> members;
    for (const Value& entry : membersOnServer().list())
        members.push_back(ClubMemberEntry::from(entry));
    game().dialogs.showDialog(route::ClubMemberView{members, route::ClubMemberView::Type::lineUp});
    player.settle();
    // btn_pos2 belongs to a member in the back row, and at the start there is none. That lets the
    // later checks take its appearance and disappearance as proof of the move.
    ASSERT_FALSE(player.isShown("list_member/btn_pos2"));

    // The name is read off the row before the move, because the messages and the server's list are
    // compared with it afterwards.
    const std::string moved = player.text("list_member/lbl_name#1");
    player.tap("list_member/btn_pos1#1");
    EXPECT_TRUE(player.toasted(moved + " now fights in the back row"));
    EXPECT_THAT(inTheBackRow(), ElementsAre(moved));
    EXPECT_TRUE(player.isShown("list_member/btn_pos2"));

    player.tap("list_member/btn_pos2");
    EXPECT_TRUE(player.toasted(moved + " now fights in the front row"));
    EXPECT_THAT(inTheBackRow(), IsEmpty());
    EXPECT_FALSE(player.isShown("list_member/btn_pos2"));
}

// The price of a good climbs with each exchange of the week; the good and the contribution are counted in
// step.
TEST_F(ClubLife, TheClubShopTradesContributionForAGoodThatThenCostsMore) {
    joinComputersClub();
    game().screens.find<ClubPageView>()->clubShop();
    player.settle();
    // The first good of the table is the one in pnl_buy_1, so the price, the item and the amount
    // checked below belong to the same panel.
    const ClubGood& good = FixedTables::cfg_club_shop.front();
    // A reference, so each later count is the current one, while owned and contribution keep the
    // values from before the exchange.
    const Inventory& inventory = game().model.inventory;
    const Whole owned = inventory.getItemCount(good.itemid);
    const Whole contribution = inventory.getItemCount(ItemId::contribution);
    const int shopLevel = club().club()->shoplv;
    ASSERT_GT(shopLevel, 0) << "the price is also cut by the shop's level";
    // The first argument is the number of exchanges already made. Before the purchase the label
    // shows the price for 0; afterwards the player has paid that price and the label shows the one
    // for 1.
    EXPECT_EQ(player.text("pnl_buy_1/lbl_price"),
              fmt::format("{} contribution", clubShopPrice(0, shopLevel)));

    expectRefusedThenLostChangeNothing(
        {.command = "clubexchange", .press = tapping({"pnl_buy_1/btn_buy"})}, [&] {
            EXPECT_EQ(inventory.getItemCount(ItemId::contribution), contribution);
            EXPECT_EQ(player.text("pnl_buy_1/lbl_price"),
                      fmt::format("{} contribution", clubShopPrice(0, shopLevel)));
        });
    player.tap("pnl_buy_1/btn_buy");
    EXPECT_TRUE(player.toasted("Exchanged"));
    EXPECT_EQ(inventory.getItemCount(good.itemid), owned + good.num);
    EXPECT_EQ(inventory.getItemCount(ItemId::contribution), contribution - clubShopPrice(0, shopLevel));
    EXPECT_EQ(player.text("pnl_buy_1/lbl_price"),
              fmt::format("{} contribution", clubShopPrice(1, shopLevel)));
    expectInStepWithServer(player);
}

TEST_F(ClubLife, AtVip5AnInterceptionIsBoughtForTenDiamonds) {
    player.set("vip", Caravan::buyingVip);
    // The VIP level was changed on the server after the player entered; this brings it to the
    // client, which decides by it whether an interception may be bought.
    game().contract<GameUI>().loadUinfo();
    joinComputersClub();
    player.tap("btn_Escort");
    player.tap("btn_attack");
    ASSERT_EQ(player.text("Lbl_attackNum"), "Interceptions left today: 5");
    const Whole diamonds = user().ug;
    player.tap("btn_buy");
    EXPECT_EQ(user().ug, diamonds) << "it asks first";
    // The confirmation is what spends the diamonds: the count of 5 becomes 6, and the purse falls
    // by one interceptionPrice.
    player.tap("btn_yes");
    EXPECT_EQ(user().ug, diamonds - Caravan::interceptionPrice);
    EXPECT_TRUE(player.toasted(fmt::format("Diamonds -{}", Caravan::interceptionPrice)));
    EXPECT_EQ(player.text("Lbl_attackNum"), "Interceptions left today: 6");
    expectInStepWithServer(player);
}

TEST_F(ClubLife, AtVip2TwoWorshipsAreFreeAndTheThirdCostsFiveDiamonds) {
    player.set("vip", 2);
    game().contract<GameUI>().loadUinfo();
    joinComputersClub();
    player.tap("btn_statue");
    EXPECT_EQ(player.text("lbl_newNum"), "Worships left today: 6/6");
    const Whole exp = user().uexp, diamonds = user().ug;
    const Whole clubExp = club().club()->exp;
    // The two free worships go through without a question. The third opens one, so it needs
    // btn_yes as well, and takes Worship::price. Three worships bring the count from 6 to 3.
    player.tap("btn_sorship");
    player.tap("btn_sorship");
    EXPECT_EQ(user().ug, diamonds);
    player.tap("btn_sorship");
    player.tap("btn_yes");
    EXPECT_EQ(user().ug, diamonds - Worship::price);
    EXPECT_GT(user().uexp + 1000000 * user().ulv, exp);
    EXPECT_GT(club().club()->exp, clubExp);
    EXPECT_EQ(player.text("lbl_newNum"), "Worships left today: 3/6");
    expectInStepWithServer(player);
    // The free worships are used up, so the failing attempt has to confirm the price too, or no
    // command would be sent.
    expectRefusedThenLostChangeNothing(
        {.command = "prayGod", .press = tapping({"btn_sorship", "btn_yes"})},
        [&] { EXPECT_EQ(player.text("lbl_newNum"), "Worships left today: 3/6"); });
}

TEST_F(ClubLife, AtVip0TheCapsHintShowsAfterTheSecondWorship) {
    joinComputersClub();
    player.tap("btn_statue");
    player.tap("btn_sorship");
    player.tap("btn_sorship");
    // Two worships at VIP 0 and the 4 more in the hint make the 6 that the VIP 2 test starts with.
    EXPECT_EQ(player.text("lbl_newCost"), "No worships left today (4 more at VIP 2)");
    player.tap("btn_sorship");
    EXPECT_TRUE(player.toasted("You have worshipped as often as you may today"));
    // The third tap is answered by the client alone: it shows the message and sends no command.
    EXPECT_THAT(player.sent("prayGod"), SizeIs(2));
}

TEST_F(Interception, TheFirstTripIsCollectedAfterTwoHoursAndAWonInterceptionUsesATry) {
    // Guards the setup: had Wolf Fang turned Ash away, the steps below would fail for reasons that
    // have nothing to do with caravans.
    ASSERT_EQ(club().myClubId(), wolfFang);
    player.tap("btn_Escort");
    EXPECT_EQ(player.text("btn_begin"), "Send Caravan");
    player.tap("btn_begin");
    EXPECT_EQ(player.text("lbl_time"), "Escorting trip 1");
    // Two seconds more than a trip, so that the first has surely ended and its reward can be
    // collected while the second is under way.
    player.wait(static_cast<double>(Caravan::tripSeconds) + 2);
    EXPECT_EQ(player.text("lbl_time"), "Escorting trip 2");
    Whole gold = user().ucoin;
    Whole clubExp = club().club()->exp;
    expectRefusedThenLostChangeNothing({.command = "getCarReward", .press = tapping({"btn_getCarGift"})},
                                       [&] { EXPECT_EQ(user().ucoin, gold); });
    player.tap("btn_getCarGift");
    EXPECT_GT(user().ucoin, gold);
    EXPECT_GT(club().club()->exp, clubExp);
    expectInStepWithServer(player);

    player.tap("btn_attack");
    EXPECT_EQ(player.text("Lbl_attackNum"), "Interceptions left today: 5");
    // Makes sure that the first target is Bree, whose level of 1 makes the win below a fair
    // expectation.
    ASSERT_EQ(player.text("list_attack/lbl_uname#1"), "Lv.1 " + player.server().player(beginner).uname);
    // Both figures are taken again, because the reward of the trip has raised them since;
    // otherwise the checks after the fight would pass without any loot.
    gold = user().ucoin;
    clubExp = club().club()->exp;
    player.tap("list_attack/btn_attack#1");
    // Leaves time for the fight to play out; the tap at a bare position, not on a widget, then
    // leads back to the page with the count of tries.
    player.wait(120);
    player.tapAt({320, 480});
    player.settle();
    EXPECT_EQ(player.text("Lbl_attackNum"), "Interceptions left today: 4");
    EXPECT_GT(user().ucoin, gold);
    EXPECT_GT(club().club()->exp, clubExp);
    // Reads the club's record from the server again, so the experience that the client shows is
    // compared with what the server has stored.
    EXPECT_EQ(ClubRecord::from(Value(player.ask("getMyClub", {0}))[3]).exp, club().club()->exp);
    expectInStepWithServer(player);
}

TEST_F(ClubLife, AnInterceptionOfTheOwnCaravanIsReplayedAndDeleted) {
    joinComputersClub();
    player.tap("btn_Escort");
    player.tap("btn_begin");
    // Waits for all the trips and two seconds more, so that the caravan is home and the attempts
    // on it are complete.
    player.wait(Caravan::trips * static_cast<double>(Caravan::tripSeconds) + 2);
    player.tap("btn_begin");
    const int kept = Value(player.ask("getRobcarHistoryList"))[2].size();
    ASSERT_GT(kept, 0) << "computer players try some of the five trips";
    const Whole gold = user().ucoin;
    player.tap("btn_play");
    player.wait(120);
    player.tapAt({320, 480});
    player.settle();
    EXPECT_TRUE(player.isShown("btn_del")) << "the record comes back after the replay";
    // The replay shows a fight that is already settled, so it must not move any gold.
    EXPECT_EQ(user().ucoin, gold);
    player.tap("btn_del");
    EXPECT_EQ(Value(player.ask("getRobcarHistoryList"))[2].size(), kept - 1);
    EXPECT_THAT(player.sent("getRobcarHistoryList"), SizeIs(2))
        << "the record is fetched again after the delete";
    expectInStepWithServer(player);
}

TEST_F(ClubLife, ATeamBattleMailShowsAByeAReportAndAReplayThatCreditsNothing) {
    ASSERT_TRUE(Value(player.ask("createGvg")).succeeded());
    // The team was founded by command, so the client has to load the player again to know of it.
    game().contract<GameUI>().loadUinfo();
    player.wait(5 * 60 * 60);
    player.ask("getMygvg");
    player.tap("btn_mail");
    player.tap("btn_view");
    ASSERT_TRUE(player.isShown("lbl_round"));
    EXPECT_EQ(player.text("lbl_result2"), "Bye") << "the founded team sits out the first round";
    const Whole gold = user().ucoin;
    player.tap("btn_view");
    EXPECT_TRUE(player.isShown("list_info"));
    player.tap("btn_close2");
    player.tap("btn_replay");
    player.wait(120);
    player.tapAt({320, 480});
    player.settle();
    EXPECT_TRUE(player.isShown("lbl_round"));
    // The gold was noted before the report and the replay were opened, so a payment from either
    // would show.
    EXPECT_EQ(user().ucoin, gold);
    expectInStepWithServer(player);
}

TEST_F(ClubLife, TheStrengtheningSkillLowersThePriceOnBothSides) {
    joinComputersClub();
    game().dialogs.showDialog(route::ClubSkill{});
    player.settle();
    // The first tap picks the skill in its row and the second raises it. Row 7, index 6 of cskill
    // and argument 7 of offsetByClubSkill() all mean the same skill.
    expectRefusedThenLostChangeNothing({.command = "clubskill", .press = tapping({"row#7/btn_up", "btn_up"})},
                                       [&] { EXPECT_EQ(club().membership()->cskill.at(6), 0); });
    EXPECT_EQ(club().membership()->cskill.at(6), 0);
    player.tap("row#7/btn_up");
    player.tap("btn_up");
    player.settle();
    EXPECT_EQ(club().membership()->cskill.at(6), 701);
    EXPECT_EQ(user().offsetByClubSkill(7), 400);
    expectInStepWithServer(player);
}

// The reply names only the contribution; the prestige that the tier's text promises comes with it.
TEST_F(ClubLife, ADiamondDonationCreditsTheContributionAndThePrestige) {
    player.set("vip", 2);
    game().contract<GameUI>().loadUinfo();
    joinComputersClub();
    // Tier 2 is the one behind btn_select_2, so the expected prestige comes from the table and
    // follows it when the table changes.
    const DonationTier tier = donationTier(2).value();
    const Whole prestige = game().model.inventory.getItemCount(ItemId::prestige);
    game().dialogs.showDialog(route::ClubDonate{});
    player.settle();
    player.tap("btn_select_2");
    player.tap("btn_yes");
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::prestige), prestige + tier.prestige);
    expectInStepWithServer(player);
}

// The page's operations that no control calls: the leader opens the boss from the club's funds, attacks it
// once a day, reads the damage ranking and opens the shop with the records read again.
TEST_F(ClubLife, TheLeaderOpensTheClubBossAttacksItOnceADayAndReadsTheRanking) {
    player.tap("img_no");
    player.tap("btn_create");
    player.fillIn("txt_input", "Ashen Oath");
    player.tap("pnl_create/btn_create");
    constexpr int donationsForTheBoss = 10;
    game().dialogs.showDialog(route::ClubDonate{});
    player.settle();
    // The boss is paid from the club's funds, and a club founded a moment ago needs these
    // donations first.
    for (int donation = 0; donation < donationsForTheBoss; ++donation) {
        player.tap("btn_select_1");
        player.tap("btn_yes");
    }
    player.tap("btn_close");
    auto& page = *game().screens.find<ClubPageView>();

    // The calls go to the page directly, so each is followed by settle() to let the reply arrive
    // before anything is checked.
    page.openBoss();
    player.settle();
    ASSERT_GT(club().club()->bosshp, 0);
    const Whole contribution = club().membership()->score;
    page.joinBoss();
    player.settle();
    EXPECT_GT(club().membership()->score, contribution);
    // The second attack on the same day is turned down with a message.
    page.joinBoss();
    player.settle();
    EXPECT_TRUE(player.toasted("You have attacked the club boss today already"));

    page.viewBoss();
    player.settle();
    EXPECT_EQ(player.text("lbl_myrank"), "My rank: 1");
    EXPECT_NE(player.text("lbl_score"), "");
    player.tap("btn_close2");
    page.clubShop();
    player.settle();
    EXPECT_TRUE(player.isShown("pnl_buy_1"));
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
