/*
 * Plays the arena through a scripted player and compares what the screens show with what the test
 * server holds. The fixture's constructor leads to the open arena as a level 18 hero with 450
 * prestige, so a test starts from a full list of opponents. From there the tests tap widgets by
 * name, read labels and toasts, and count the commands sent. Where a test changes something, it
 * also checks that client and server still agree.
 */
#include "contracts/arena.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "model/Model.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Hero.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"
#include "tools/drive/Town.h"
#include "ui/SlotPainters.h"

namespace kestrel {
namespace {

// Goes behind the # in btn_open#4, the button of the exchange row that sells the skill book.
constexpr int skillBookRow = 4;

struct ScoreArena : Journey {
    ScoreArena() {
        setUpChampion(player, 18);
        // Item 8 is prestige. It is given before the login so that the client loads it with the
        // bag; one book at 100 then leaves 350.
        player.set("item:8", 450);
        pauseIdleLoop(player);
        player.login();
        player.game().messages.purgeMessages();
        openArena(player);
    }

    // Rows count from 0. The arena must be open, and the cast to a reference throws std::bad_cast
    // if pvp_list is no ListView.
    Node& opponentRow(int index) { return dynamic_cast<ListView&>(player.widget("pvp_list")).row(index); }

    // Another player, who has beaten the one at the top of the ladder.
    Whole rivalAtTheTop() {
        setUpChampion(player, 40, "brynn");
        player.server().set("brynn", "uname", "Brynn");
        Whole uid = 0;
        player.server().act("brynn", [&uid](server::Call& call) {
            // Kept outside the call because the caller needs the uid to check which player's card
            // was asked for.
            uid = call.player.uid;
            server::joinLadder(call, uid);
            // The rival must have joined the ladder before this fight. Place 1 is the top, so the
            // ladder counts from 1, unlike the list rows.
            server::settleFight(call, uid, server::arenaLadder(call).at(1).uid);
        });
        return uid;
    }

    // Stops at the question that the row's button raises; the caller answers it with btn_yes.
    void openExchange(int row) {
        player.tap("btn_shop");
        player.tap("btn_open#" + std::to_string(row));
    }
};

TEST_F(ScoreArena, AWonChallengeToastsTheScoreItsRowPromisedAndCostsOneChallenge) {
    EXPECT_EQ(player.text("lbl_times"), "Challenges left today: 5");
    // Read before the fight, because the row and the score may both be different afterwards. With
    // a score going from 1000 to 1016, the row must have said "+16 score" and the toast "Score
    // +16".
    const std::string promised = opponentRow(0).get("lbl_getScore").shownText();
    const Whole before = std::stoll(player.text("lbm_score"));

    player.tap("btn_Challenge");
    // The refresh button is gone while the fight runs and has to be back once it has been watched.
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

TEST_F(ScoreArena, AHeadInTheTopListOpensThatPlayersCardAboveTheListAndAComputerPlayersHeadToasts) {
    const Whole rival = rivalAtTheTop();
    player.tap("btn_rank");
    ListView& list = dynamic_cast<ListView&>(player.widget("pvp_rank_list"));
    ASSERT_GT(list.rowCount(), 1);
    EXPECT_THAT(list.row(0).get("pnl_info1").shownText(), HasSubstr("Brynn"));

    player.tap(list.row(0).get("img_icon"));
    // The command carries the uid alone in a JSON array, so a uid of 20005 is sent as [20005].
    EXPECT_THAT(player.sent("getPvpDetail"), ElementsAre(fmt::format("[{}]", rival)));
    EXPECT_TRUE(game().dialogs.isShowing(route::PvpRank::name));
    EXPECT_TRUE(player.canTap("btn_friend")) << "the card lies above the list";
    // The expected power is worked out on the server from the rival's own record, so the test
    // holds no figure that a change in the tables would break.
    Whole power = 0;
    player.server().act(
        "brynn", [&power](server::Call& call) { power = server::heroPower(call.tables, call.player); });
    EXPECT_EQ(player.text("lbl_name"), "Lv.40 Brynn");
    EXPECT_EQ(player.text("lbl_power"), fmt::format("Power: {}", power));
    for (const int slot : WearSlot::all)
        EXPECT_NE(dynamic_cast<Image&>(player.widget(fmt::format("equip_{}/item", slot))).picture(),
                  UICommon::equipPicture(0))
            << "slot " << slot;
    EXPECT_GT(framesShownWithin(player, "pnl_backS", 1).size(), 1U) << "the figure moves";

    player.tap("btn_close");
    // Forgets the card's commands, so that the empty list below speaks only of the tap on the
    // computer player.
    player.forgetCommands();
    player.tap(list.row(1).get("img_icon"));
    EXPECT_TRUE(player.toasted("I'm an NPC, please don't poke me"));
    EXPECT_THAT(player.commandNames(), IsEmpty());
    expectInStepWithServer(player);
}

TEST_F(ScoreArena, ARefusedOrLostChallengeCostsNothing) {
    // Taken before the failures, as the state that both of them must leave behind. The button must
    // also be ready for another try.
    const std::string score = player.text("lbm_score");
    expectRefusedThenLostChangeNothing({.command = "pvp", .press = tapping({"btn_Challenge"})}, [&] {
        EXPECT_EQ(player.text("lbl_times"), "Challenges left today: 5");
        EXPECT_EQ(player.text("lbm_score"), score);
        EXPECT_TRUE(player.canTap("btn_Challenge"));
    });
}

TEST_F(ScoreArena, WithoutChallengesLeftNoFightIsAskedFor) {
    // Opens the page from a handwritten reply with "times" at 0. The server's own count is
    // untouched, so the refusal has to come from the client, before a pvp command is sent.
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
    // The exchange is opened beforehand, so that the press given to the helper holds just the two
    // taps of the purchase.
    player.tap("btn_shop");
    expectRefusedThenLostChangeNothing(
        {.command = "itemChange", .press = tapping({"btn_open#" + std::to_string(skillBookRow), "btn_yes"})},
        [this] {
            EXPECT_EQ(player.text("lbl_honor"), "450");
            EXPECT_EQ(game().model.inventory.getItemCount(ItemId::skillBook), 0);
        });
}

TEST_F(ScoreArena, ComputerPlayersHaveNoCardSuitStonesWaitForTheirLevelAndArtifactsForTheForge) {
    player.tap("img_player#2");
    EXPECT_TRUE(player.toasted("I'm an NPC, please don't poke me"));
    EXPECT_THAT(player.sent("getPvpDetail"), IsEmpty());

    player.tap("btn_shop");
    EXPECT_FALSE(player.sees("Red Essence"));
    EXPECT_TRUE(player.sees("Whetstones ×18"));
    // This row leads to another dialog instead of the question whether to spend prestige.
    player.tap("btn_open");
    EXPECT_TRUE(game().dialogs.isShowing("EquipTeshuDazao"));
}

} // namespace
} // namespace kestrel
