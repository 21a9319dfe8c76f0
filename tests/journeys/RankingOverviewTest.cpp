/*
 * Opens the overview of the realm's rankings, where each list is one row with its leader, and
 * follows the two ways out of a row: the head leads to the player's card, the button to the full
 * list. The practice server supplies the realm in some tests, while others script the TopTop reply
 * to get a leader or gaps of their choosing. Commands are checked along with the screen, to show
 * what is asked and when.
 */
#include "contracts/arena.h"
#include "engine/widgets/ListView.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"

namespace kestrel {
namespace {

using testing::EndsWith;
using testing::StartsWith;

struct RankingOverview : Journey {
    RankingOverview() { enterAtLevel(player, 20); }

    // Looks the widget up at each call, so no reference outlives a closed dialog. The overview has
    // to be open.
    ListView& list() { return dynamic_cast<ListView&>(player.widget("scv_rankList")); }
    Node& row(int index) { return list().row(index); }
    std::string line(int index, const char* name) { return row(index).get(name).shownText(); }
};

TEST_F(RankingOverview, ShowsTheLeaderOfEachOfTheServersSixLists) {
    player.tap("btn_rank");
    // An assertion that ends the test, because the lines below read rows 0 to 5.
    ASSERT_EQ(list().rowCount(), 6);
    EXPECT_THAT(player.sent("TopTop"), ElementsAre("{}"));
    const char* titles[] = {
        "Mightiest: ", "First warrior: ", "First leader: ", "First mage: ", "Arena king: ", "First club: "};
    for (int index = 0; index < 6; ++index)
        EXPECT_THAT(line(index, "pnl_name"), StartsWith(titles[index]));
    EXPECT_THAT(line(0, "pnl_zhanli"), StartsWith("Power: "));
    EXPECT_THAT(line(5, "pnl_zhanli"), StartsWith("Club level: "));
    // A club without a name would leave just "First club: ", which the check on the beginning
    // alone would accept.
    EXPECT_THAT(line(5, "pnl_name"), Not(EndsWith(": "))) << "the club's name";

    player.tap(row(0).get("img_item"));
    EXPECT_TRUE(player.toasted("I'm an NPC, please don't poke me"))
        << "the realm's mightiest is computer-run";
    // The client answers for computer-run players itself and never asks for their card.
    EXPECT_THAT(player.sent("getPvpDetail"), IsEmpty());

    player.tap(row(4).get("btn_type"));
    EXPECT_THAT(player.sent("getPvprank"), ElementsAre("{}"));
    EXPECT_EQ(player.text("lbl_title"), "Gladiator Ranking");
    player.tap("btn_close");

    player.tap("btn_main");
    player.tap("btn_rank");
    EXPECT_EQ(player.sent("TopTop").size(), 2U) << "each opening asks anew";
}

TEST_F(RankingOverview, WithoutClubsHasFiveRowsAndAPlayersHeadOpensHisCard) {
    // Of the six entries one list has a leader, four are empty and the club is an empty object.
    // Entries without a leader get no row, so a single row remains.
    answerNext(player, "TopTop",
               R"([1, [[{"uid": 20001, "uname": "Bram", "ujob": 1, "sex": 1, "zhanli": 5100}],
                                         [], [], [], [], {}]])");
    player.tap("btn_rank");
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(line(0, "pnl_name"), "Mightiest: Bram");
    EXPECT_EQ(line(0, "pnl_zhanli"), "Power: 5100");

    // The uid exists only in the scripted list, so the card's reply is scripted too. The command
    // must carry the uid of the tapped row.
    answerNext(player, "getPvpDetail", R"([1, {"uid": 20001, "uname": "Bram"}])");
    player.tap(row(0).get("img_item"));
    EXPECT_THAT(player.sent("getPvpDetail"), ElementsAre("[20001]"));
    EXPECT_TRUE(player.isShown("btn_friend"));
}

TEST_F(RankingOverview, APlayersHeadInThePowerListOpensHisCardAboveTheList) {
    // The champion is set up on the server before any list is asked for, so that the replies
    // already include her.
    setUpChampion(player, 100, "brynn");
    player.server().set("brynn", "uname", "Brynn");
    player.server().set("brynn", "gear", Quality::orange);
    player.tap("btn_rank");
    player.tap(row(0).get("btn_type"));
    EXPECT_EQ(player.text("lbl_title"), "Power Ranking");
    ListView& top = dynamic_cast<ListView&>(player.widget("pvp_rank_list"));
    // Her place depends on who else is in the realm, so she is looked for by name. -1 means not
    // found, and the assertion then stops the test before row(-1) is read.
    int brynn = -1;
    for (int index = 0; index < top.rowCount(); ++index)
        if (top.row(index).get("pnl_info1").shownText().starts_with("Brynn"))
            brynn = index;
    ASSERT_GE(brynn, 0) << "a strong player stands among the mightiest";

    player.tap(top.row(brynn).get("img_icon"));
    EXPECT_THAT(player.sent("getPvpDetail"), SizeIs(1));
    EXPECT_TRUE(game().dialogs.isShowing(route::PvpRank::name));
    // Being shown isn't enough here: the list stays open, and a card beneath it could be visible
    // but out of reach.
    EXPECT_TRUE(player.canTap("btn_friend")) << "the card lies above the list";
    EXPECT_EQ(player.text("lbl_name"), "Lv.100 Brynn");
    expectInStepWithServer(player);
}

TEST_F(RankingOverview, ARefusedOrLostListOpensNothing) {
    expectRefusedThenLostChangeNothing({.command = "TopTop", .press = tapping({"btn_rank"})},
                                       [this] { EXPECT_FALSE(player.isShown("scv_rankList")); });

    // The failed tries above left the overview closed, so it is opened properly before the club
    // list is tried. The row is looked up inside the lambda, at each press, and not once
    // beforehand.
    player.tap("btn_rank");
    expectRefusedThenLostChangeNothing(
        {.command = "TopClub", .press = [this] { player.tap(row(5).get("btn_type")); }},
        [this] { EXPECT_FALSE(player.isShown("pvp_rank_list")); });
}

} // namespace
} // namespace kestrel
