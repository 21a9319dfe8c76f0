/*
 * Tests the cross-server arena from its page: the opponents, a won challenge, the honour shop, the
 * ranking and the log of defences. The fixture logs in a strong player with 450 honour and leaves
 * him on the arena's page, where the tests start. Results are checked on the screen and by the
 * requests sent, and a replay from the log must leave the log as it was.
 */
#include "contracts/arena.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"
#include "tools/drive/Ladders.h"

namespace kestrel {
namespace {

// Appended to btn_open# to pick one of the shop's buttons of the same name.
constexpr int skillBookRow = 1;
constexpr int stonesRow = 2;

struct CrossServerWar : Journey {
    CrossServerWar() {
        setUpChampion(player, 40);
        // Item 7 is the honour that the page shows as 450. It is set before the login, and the
        // arena is opened last.
        player.set("item:7", 450);
        pauseIdleLoop(player);
        player.login();
        player.game().messages.purgeMessages();
        openCrossServerArena(player);
    }

    // Looks the list up again at each call, so no row is kept while the list may change. The cast
    // throws if the widget is no list.
    Node& opponentRow(int index) { return dynamic_cast<ListView&>(player.widget("pvp_list")).row(index); }
    // The server's log of defences, by their ids.
    std::vector<Whole> storedLogIds() {
        std::vector<Whole> ids;
        // Keeps the server's order; the replay test takes the first id to belong to the first row
        // shown.
        for (const Value& entry : Value(player.ask("getCbistoryList"))[2].list())
            ids.push_back(entry["logid"].whole());
        return ids;
    }
    std::string opponentText(int index) { return opponentRow(index).get("pnl_info").shownText(); }
};

TEST_F(CrossServerWar, OpponentsComeFromOtherServersAndAWinToastsTheScoreGained) {
    EXPECT_EQ(player.text("lbl_title"), "Cross-Server Arena");
    EXPECT_THAT(player.widget("pnl_myinfo").shownText(), HasSubstr(" (S1)"));
    EXPECT_THAT(opponentText(0), AllOf(Not(HasSubstr("(S1)")), HasSubstr(" honour")));
    EXPECT_EQ(player.text("lbl_honor"), "450");

    player.tap(opponentRow(0).get("img_player"));
    EXPECT_THAT(player.toasts(), IsEmpty()) << "players of other servers have no card";
    EXPECT_THAT(player.sent("getPvpDetail"), IsEmpty());

    // The test does not fix the gain, so the toast is checked against the difference: from 1000 to
    // 1012 it would have to read Score +12.
    const Whole before = std::stoll(player.text("lbm_score"));
    player.tap("btn_Challenge");
    watchFight(player);
    ASSERT_THAT(player.sent("doCbPvp"), SizeIs(1));
    const Whole after = std::stoll(player.text("lbm_score"));
    EXPECT_GT(after, before) << "a champion wins";
    EXPECT_TRUE(player.toasted(fmt::format("Score +{}", after - before)));
    EXPECT_EQ(player.text("lbl_times"), "Challenges left today: 4");
    expectInStepWithServer(player);
}

TEST_F(CrossServerWar, HonourBuysGoodsAfterTheQuestionAndTooLittleAsksNothing) {
    player.tap("btn_shop");
    EXPECT_TRUE(player.sees("Whetstones ×40")) << "stones by the level";
    // 450 honour does not pay for this row, and the client says so without sending a request.
    player.tap("btn_open#" + std::to_string(stonesRow));
    EXPECT_TRUE(player.toasted("Not enough honour"));
    EXPECT_THAT(player.sent("buyHonorShop"), IsEmpty());

    player.tap("btn_open#" + std::to_string(skillBookRow));
    EXPECT_TRUE(player.sees("Spend 100 honour on Skill Book?"));
    player.tap("btn_yes");
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::skillBook), 1);
    // The 450 of the start less the 100 of the question.
    EXPECT_EQ(player.text("lbl_honor"), "350");
    expectInStepWithServer(player);
}

TEST_F(CrossServerWar, ARefusedOrLostExchangeChangesNothing) {
    player.tap("btn_shop");
    // Both tries go through the question again, so a failure after btn_yes is what must leave
    // honour and inventory alone.
    expectRefusedThenLostChangeNothing(
        {.command = "buyHonorShop",
         .press = tapping({"btn_open#" + std::to_string(skillBookRow), "btn_yes"})},
        [this] {
            EXPECT_EQ(player.text("lbl_honor"), "450");
            EXPECT_EQ(game().model.inventory.getItemCount(ItemId::skillBook), 0);
        });
}

TEST_F(CrossServerWar, TheRankingAndTheDefenceLogAreTheCrossServerOnes) {
    player.tap("btn_rank");
    EXPECT_THAT(player.sent("getCbRand"), SizeIs(1));
    EXPECT_TRUE(player.sees("Cross-server score:"));
    player.tap("btn_close");

    player.tap("btn_replay");
    EXPECT_THAT(player.sent("getCbistoryList"), SizeIs(1));
    EXPECT_FALSE(player.isShown("btn_delete")) << "cross-server defences cannot be deleted";
}

TEST_F(CrossServerWar, ADefenceFromTheLogIsReplayedAndTheLogComesBackUnchanged) {
    player.tap("btn_replay");
    const std::vector<Whole> stored = storedLogIds();
    // Row 0 and front() below need at least one entry.
    ASSERT_THAT(stored, Not(IsEmpty())) << "rivals of other servers challenged in the last hours";
    ListView& log = dynamic_cast<ListView&>(player.widget("list"));
    const std::string rows = player.text("list");

    player.tap(log.row(0).get("btn_replay"));
    EXPECT_THAT(player.sent("cbReplay"), ElementsAre(fmt::format("[{}]", stored.front())));
    // Hidden and not closed, so the same dialog can show again after the fight and its rows be
    // compared with the text taken before.
    EXPECT_FALSE(game().dialogs.find(route::PvpReplayList::name)->isShown()) << "the fight covers the log";
    watchFight(player);
    EXPECT_TRUE(game().dialogs.find(route::PvpReplayList::name)->isShown());
    EXPECT_EQ(player.text("list"), rows);
    EXPECT_THAT(storedLogIds(), Contains(stored.front())) << "cross-server defences are kept";
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
