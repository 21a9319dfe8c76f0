/*
 * Plays two events in which stages are reached and their rewards claimed: the medal prayers (event
 * 4) and the magpies (event 14). The hero and his prayers are prepared on the server before he
 * logs in, so the client meets them as existing progress. Each test opens an event through the
 * contract, claims or releases by tapping, and compares labels, the goods owned and the commands
 * sent. Scripted replies stand in where a state would be slow to reach by play.
 */
#include "contracts/events.h"
#include "contracts/medals.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "model/MagpieRules.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"

namespace kestrel {
namespace {

constexpr auto prayingHero = "Ash";

// Five medal prayers of the week, made before the prayingHero comes in: two stages reached.
class ProgressEvents : public Journey {
protected:
    // The order counts: job, level, diamonds and the five prayers are put on the server first and
    // the login comes last, so the client loads a record that already has them.
    void SetUp() override {
        server::PracticeServer& server = player.server();
        server.set(prayingHero, "ujob", JobId::warrior);
        server.set(prayingHero, "ulv", 30);
        server.set(prayingHero, "ug", 10'000);
        for (int prayer = 0; prayer < 5; ++prayer)
            server.ask(prayingHero, "randpet", {});
        pauseIdleLoop(player);
        player.login(prayingHero);
        player.wait(1);
    }

    void openEvent(int number) {
        game().contract<EventContract>().openEvent(number);
        player.settle();
    }

    // Scrolls to each row before reading it, row 2 for instance at offset 204, and returns to the
    // start, so that a tap that follows finds the list as it was when opened.
    std::vector<std::string> stageStates() {
        auto& stages = dynamic_cast<ListView&>(player.widget("lst_stages"));
        std::vector<std::string> states;
        for (int index = 0; index < stages.rowCount(); ++index) {
            stages.scrollTo(static_cast<float>(index) * stageHeight);
            player.settle();
            states.push_back(WidgetDelegate(stages.row(index)).label("lbl_state").text());
        }
        stages.scrollToStart();
        player.settle();
        return states;
    }

    // Gold is counted apart from the bag.
    Whole owned(int itemid) {
        return itemid == ItemId::gold ? user().ucoin : game().model.inventory.getItemCount(itemid);
    }

    // Has to equal the distance from one row to the next in the layout, since stageStates()
    // multiplies it by the index; an error would grow with each row.
    static constexpr float stageHeight = 102;
};

TEST_F(ProgressEvents, AReachedPrayerStageIsClaimedAndTheDialogAsksAgain) {
    openEvent(4);
    EXPECT_THAT(stageStates(), ElementsAre("Ready", "Ready", "Not yet", "Not yet", "Not yet", "Not yet"));
    const Whole gold = owned(ItemId::gold);
    player.tap("btn_1");
    EXPECT_GT(owned(ItemId::gold), gold);
    EXPECT_THAT(stageStates(), ElementsAre("Claimed", "Ready", "Not yet", "Not yet", "Not yet", "Not yet"));
    // One request comes from opening the event and one follows the claim: the dialog gets the new
    // states from the server.
    EXPECT_EQ(player.sent("Act4Info").size(), 2U);
    expectInStepWithServer(player);

    // Takes the second ready stage. Only then are the toasts cleared, so the refusal has to come
    // from the third tap.
    player.tap("btn_1");
    player.toasts().clear();
    player.tap("btn_1");
    EXPECT_TRUE(player.toasted("There is no reward to claim yet."));
    expectInStepWithServer(player);
}

TEST_F(ProgressEvents, ARefusedOrLostClaimChangesNothing) {
    for (const auto& [event, command, button] :
         {std::tuple{4, "getAct4Reward", "btn_1"}, std::tuple{14, "getAct14award", "btn_get"}}) {
        SCOPED_TRACE(command);
        // The two claims pay in different goods, gold for the prayers and medal shards for the
        // magpies, so both are noted for either event.
        const Whole shards = owned(ItemId::medalFragment), gold = owned(ItemId::gold);
        expectRefusedThenLostChangeNothing({.command = command,
                                            .before = [&, event = event] { openEvent(event); },
                                            .press = tapping({button}),
                                            .after = tapping({"btn_close"})},
                                           [&] {
                                               EXPECT_EQ(owned(ItemId::medalFragment), shards);
                                               EXPECT_EQ(owned(ItemId::gold), gold);
                                           });
    }
}

// At noon the realm has passed two stages.
TEST_F(ProgressEvents, TheMagpieStagesAreClaimedInTurnAndAReleaseCountsAtOnce) {
    openEvent(14);
    EXPECT_EQ(player.text("lbl_itemc"), "Medal Shard ×5");
    player.tap("btn_get");
    EXPECT_EQ(player.text("lbl_itemc"), "Medal Token ×5");
    player.tap("btn_get");
    EXPECT_EQ(owned(ItemId::medalToken), 5);
    EXPECT_EQ(player.text("lbl_itemc"), "Artifact Shard ×5");
    expectInStepWithServer(player);
    // Forgetting the earlier commands lets the check below prove that the client refuses an
    // unreached stage by itself, without asking the server.
    player.forgetCommands();
    player.tap("btn_get");
    EXPECT_TRUE(player.toasted("There is no reward to claim yet."));
    EXPECT_THAT(player.commandNames(), IsEmpty());

    // Read after the claims, so the difference of one comes from the release alone. With two
    // stages claimed the bar counts towards the third goal, 5000.
    const Whole magpies = std::stoll(player.text("lbl_magpie"));
    player.tap("btn_fly");
    EXPECT_EQ(player.text("lbl_myfly"), "1");
    EXPECT_EQ(player.text("lbl_magpie"), std::to_string(magpies - 1));
    EXPECT_THAT(player.text("lbl_pbr"), HasSubstr("/5000"));
}

TEST_F(ProgressEvents, AReleaseWaitsForLevel25) {
    // Lowers the level in the client's copy only. The refusal must therefore come from the client,
    // which the empty command list confirms.
    user().ulv = magpie::releaseLevel - 1;
    openEvent(14);
    player.forgetCommands();
    player.tap("btn_fly");
    EXPECT_TRUE(player.toasted("Releasing opens at Lv.25"));
    EXPECT_THAT(player.commandNames(), IsEmpty());
}

TEST_F(ProgressEvents, TheBarNeverShowsLessThanATenthAndStopsAtTheLastStage) {
    struct Case {
        std::string own;
        double percent;
        std::string count;
        std::string stage;
    };
    // 20 of 500 is 4%, raised to 10; 750 of 1500 is 50% and shown as it is; 7000 of 5000 would be
    // 140%, held at 100. The count beside the bar isn't limited. The stage is one more than the
    // gifts taken, but stays at 3 when all three are taken.
    const Case cases[] = {
        {R"({"gift": 0, "allfly": 20})", 10, "20/500", "Stage 1"},
        {R"({"gift": 1, "allfly": 750})", 50, "750/1500", "Stage 2"},
        {R"({"gift": 3, "step": 3, "allfly": 7000})", 100, "7000/5000", "Stage 3"},
    };
    for (const Case& shown : cases) {
        // The doubled braces are fmt's escape for a literal pair, so the reply ends in an empty
        // object.
        answerNext(player, "Act14Info", fmt::format("[1, {}, {{}}]", shown.own));
        openEvent(14);
        EXPECT_DOUBLE_EQ(dynamic_cast<ProgressBar&>(player.widget("pbr_love")).percent(), shown.percent);
        EXPECT_EQ(player.text("lbl_pbr"), shown.count);
        EXPECT_EQ(player.text("lbl_stage"), shown.stage);
        player.tap("btn_close");
    }
}

} // namespace
} // namespace kestrel
