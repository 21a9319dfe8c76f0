/*
 * Checks the question that offers to activate a worn suit, first on the way into a boss fight and
 * then by calling tryActiveSuit with prepared counters. The fixture logs in a player dressed in a
 * suit; the second test supplies the server's answer about the counters itself and records what
 * the callback gets.
 */
#include "ui/SuitActivation.h"
#include "model/ConfigData.h"
#include "model/ConfigRows.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"

namespace kestrel {
namespace {

class SuitActivation : public testing::Test {
protected:
    void SetUp() override {
        setUpChampion(player, 40);
        dressInSuit(player);
        player.set("vip", 3);
        player.set("ug", 100);
        player.login();
    }

    Driver player;
};

TEST_F(SuitActivation, AFreeActivationReachesTheServerBeforeTheFight) {
    openMapList(player);
    player.tap("btn_pkBoss");
    player.forgetCommands();
    player.tap("btn_activate");
    std::vector<std::string> sent = player.commandNames();
    // Only the order of the other two commands matters, so pve is left out wherever it falls.
    std::erase(sent, "pve");
    EXPECT_THAT(sent, ElementsAre("activeTz", "pvb"));
    watchFight(player);
    player.wait(2);
    player.tap("btn_pkBoss");
    EXPECT_EQ(player.text("lbl_num1"), "1");
}

TEST_F(SuitActivation, EachAnswerCallsBackAsTheCountersAllow) {
    const VipRow& allowance = player.game().cfg.cfg_vip.at(3);
    const int free = allowance.tzfree;
    // An empty answers list means that the callback isn't run at all, as after btn_close. A
    // pending activation answers true without sending activeTz. With the free ones used up,
    // btn_activate asks again and only btn_yes sends the command; with tzbuy used up too, there is
    // only a toast.
    const struct {
        int usedToday;
        int pending;
        std::vector<const char*> taps;
        std::vector<bool> answers;
        std::size_t activations;
    } cases[] = {{0, 0, {"btn_close"}, {}, 0},
                 {0, 0, {"btn_fight"}, {false}, 0},
                 {1, 1, {"btn_activate", "btn_close"}, {true}, 0},
                 {free, 0, {"btn_activate", "btn_cancel"}, {false}, 0},
                 {free, 0, {"btn_activate", "btn_yes"}, {true}, 1},
                 {free + allowance.tzbuy, 0, {"btn_activate"}, {}, 0}};
    for (const auto& question : cases) {
        SCOPED_TRACE(question.taps.back());
        player.server().answerNext("checkTzinf",
                                   fmt::format("[1, [1, 1, {}, {}]]", question.usedToday, question.pending));
        player.forgetCommands();
        std::vector<bool> answers;
        UICommon::tryActiveSuit(player.game(), [&](bool activated) { answers.push_back(activated); });
        player.settle();
        for (const char* button : question.taps)
            player.tap(button);
        EXPECT_EQ(answers, question.answers);
        EXPECT_THAT(player.sent("activeTz"), SizeIs(question.activations));
    }
    EXPECT_TRUE(player.toasted("No set activations left"));
}

} // namespace
} // namespace kestrel
