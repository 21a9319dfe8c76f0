#include "contracts/arena.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"
#include "tools/drive/Town.h"

namespace kestrel {
namespace {

constexpr auto unreachableServer = "The server could not be reached";
constexpr int skillBookRow = 4;

struct ScoreArena : Journey {
    ScoreArena() {
        setUpChampion(player, 18);
        player.set("item:8", 450);
        pauseIdleLoop(player);
        player.login();
        player.game().messages.purgeMessages();
        openArena(player);
    }

    Node& opponentRow(int index) { return dynamic_cast<ListView&>(player.widget("pvp_list")).row(index); }

    void openExchange(int row) {
        player.tap("btn_shop");
        player.tap("btn_open#" + std::to_string(row));
    }
};

TEST_F(ScoreArena, AWonChallengeToastsTheScoreItsRowPromisedAndCostsOneChallenge) {
    EXPECT_EQ(player.text("lbl_times"), "Challenges left today: 5");
    const std::string promised = opponentRow(0).get("lbl_getScore").shownText();
    const Whole before = std::stoll(player.text("lbm_score"));

    player.tap("btn_Challenge");
    EXPECT_FALSE(player.isShown("btn_refresh"));
    watchFight(player);
    ASSERT_THAT(player.sent("pvp"), SizeIs(1));
    const Whole after = std::stoll(player.text("lbm_score"));
    EXPECT_TRUE(player.toasted(fmt::format("Score +{}", after - before)));
    EXPECT_EQ(promised, fmt::format("+{} score", after - before));
    EXPECT_EQ(player.text("lbl_times"), "Challenges left today: 4");
    EXPECT_TRUE(player.isShown("btn_refresh"));
    expectInStepWithServer(player);
}

TEST_F(ScoreArena, WithoutChallengesLeftNoFightIsAskedFor) {
    game().screens.switchTo(route::PvpUI{Value::parse(R"([1, [{"uid": 20001, "ulv": 18, "uname": "Bram",
        "ujob": 2, "sex": 1, "index": 29}], {"times": 0, "score": 1200, "index": 30}])")});
    player.settle();
    player.tap("btn_Challenge");
    EXPECT_TRUE(player.toasted("No challenges left today"));
    EXPECT_THAT(player.sent("pvp"), IsEmpty());
}

TEST_F(ScoreArena, PrestigeBuysASkillBookAfterTheQuestion) {
    openExchange(skillBookRow);
    EXPECT_TRUE(player.sees("Spend 100 prestige on Skill Book?"));
    player.tap("btn_yes");
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::skillBook), 1);
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::prestige), 350);
    EXPECT_EQ(player.text("lbl_honor"), "350");
    expectInStepWithServer(player);
}

TEST_F(ScoreArena, ARefusedOrLostExchangeChangesNothing) {
    refuseNext(player, "itemChange");
    openExchange(skillBookRow);
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted(refusal));

    player.server().goDown();
    player.tap("btn_open#" + std::to_string(skillBookRow));
    player.tap("btn_yes");
    EXPECT_TRUE(player.sees(unreachableServer));
    player.server().comeBack();

    EXPECT_EQ(player.text("lbl_honor"), "450");
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::skillBook), 0);
    expectInStepWithServer(player);
}

TEST_F(ScoreArena, ComputerPlayersHaveNoCardSuitStonesWaitForTheirLevelAndArtifactsForTheForge) {
    player.tap("img_player#2");
    EXPECT_TRUE(player.toasted("I'm an NPC, please don't poke me"));
    EXPECT_THAT(player.sent("getPvpDetail"), IsEmpty());

    player.tap("btn_shop");
    EXPECT_FALSE(player.sees("Red Essence"));
    EXPECT_TRUE(player.sees("Whetstones*18"));
    player.tap("btn_open");
    EXPECT_TRUE(game().dialogs.isShowing("EquipTeshuDazao"));
}

} // namespace
} // namespace kestrel
