// The shared overlay: one fight at a time, its prize once, and the game as it was afterwards.
#include "contracts/GameUI.h"
#include "engine/base/Error.h"
#include "tests/journeys/BattleJourney.h"

namespace kestrel {
namespace {

using enum BattleType;

// Plays fights in the shared overlay and records in calls when they start and finish. Whetstones
// measure the prizes, so enter() must note the first amount before any fight.
class BattleOverlayTest : public testing::Test {
protected:
    void enter(int vip = 0, int level = 1) {
        player.set("vip", vip);
        player.set("ulv", level);
        loginResting(player);
        stonesAtFirst = stonesOf(player);
    }

    // An error still in the list fails the test, so a test that provokes errors has to take them
    // out before it ends.
    void TearDown() override { EXPECT_THAT(player.errors(), IsEmpty()); }

    GlobalFighting& overlay() { return player.game().contract<BattleContract>().overlay(); }
    double timeScale() { return player.game().stage.timeScale(); }
    // Each prize brings 7 stones, so a gain of 14 counts as 2 prizes. The division rounds down.
    Whole prizesCredited() { return (stonesOf(player) - stonesAtFirst) / ScriptedBattle::stones; }

    GlobalFighting::OnFinish noteFinish() {
        return [this](const std::optional<ResultData>& result) {
            calls.push_back(result ? "result" : "no result");
        };
    }

    // Feeds a ready reply to the overlay without asking the server. A fight still running or
    // showing its result is replaced.
    void play(BattleType type, ScriptedBattle battle = {}, int mapId = 1) {
        battle.type = commandName(type);
        overlay().start2(
            type, mapId, battle.reply(), [this] { calls.push_back("start"); }, noteFinish());
    }

    void awaitResult() {
        player.waitUntil([this] { return overlay().hasShowResult(); }, "the result");
    }

    // Closed means more than not running: the page beneath is visible again and time runs at
    // normal speed.
    void expectClosed() {
        EXPECT_FALSE(overlay().isRunning());
        EXPECT_FALSE(player.isShown("Button_speed"));
        EXPECT_TRUE(player.isShown("btn_battle"));
        EXPECT_EQ(timeScale(), 1);
    }

    // Errors are collected instead of ending the test at once, and TearDown() looks at them.
    Driver player{{.toleratesErrors = true}};
    Whole stonesAtFirst = 0;
    std::vector<std::string> calls;
};

TEST_F(BattleOverlayTest, ABossFallsAtDoubleSpeedWhileTheIdleLoopGoesOn) {
    // Level 12 is too low for double speed, so it is the VIP level that opens it here.
    enter(1, 12);
    startIdling(player);
    overlay().start({.type = PVB, .mapId = 1}, {}, noteFinish());
    player.waitFor("Button_speed");
    player.tap("Button_speed");
    EXPECT_EQ(timeScale(), 2);
    EXPECT_FALSE(player.isShown("btn_battle"));
    EXPECT_THAT(player.text("Label_bossName"), HasSubstr(player.game().cfg.cfg_boss.at(1).name));

    awaitResult();
    player.tap(overlay().getResultNode());
    EXPECT_THAT(calls, ElementsAre("result"));
    expectClosed();
    // The idle battle must still reach its own end after the boss fight has closed.
    awaitBattleEnd(player);
    expectInStepWithServer(player);
}

TEST_F(BattleOverlayTest, EveryKindPlaysAndOnlyReplaysGiveNothing) {
    enter();
    Whole prizes = 0;
    // Relies on the kinds having consecutive values from PVB to PVSTEALREPLAY. A kind added
    // between them is played here too.
    for (int kind = static_cast<int>(PVB); kind <= static_cast<int>(PVSTEALREPLAY); ++kind) {
        const auto type = static_cast<BattleType>(kind);
        SCOPED_TRACE(commandName(type));
        play(type, {.blows = 0});
        awaitResult();
        EXPECT_EQ(player.isShown("Panel_prize"), !isReplay(type));
        player.tap(overlay().getResultNode());
        prizes += isReplay(type) ? 0 : 1;
        EXPECT_EQ(prizesCredited(), prizes);
    }
    // The running count uses isReplay() itself, so only this fixed number notices a kind that
    // wrongly counts as a replay.
    EXPECT_EQ(prizes, 11);
}

TEST_F(BattleOverlayTest, EachResultHasItsPictures) {
    struct Case {
        BattleType type;
        BattleResult result;
        std::vector<std::string> shown;
    };
    enter();
    // A defeat shows the hint on getting stronger against a boss, but the prize panel against a
    // player.
    for (const Case& test : {Case{PVB, BattleResult::win, {"Image_win", "Panel_prize"}},
                             Case{PVB, BattleResult::lost, {"Image_lose", "Image_lose_try"}},
                             Case{PVP, BattleResult::lost, {"Image_lose", "Panel_prize"}},
                             Case{PVB, BattleResult::draw, {"Image_draw", "Image_lose_try"}},
                             Case{PVWB, BattleResult::noResult, {"Image_finish"}}}) {
        play(test.type, {.result = test.result});
        awaitResult();
        // The filter below keeps this order, so each case has to list its pictures in the same
        // one.
        std::vector<std::string> shown{"Image_win",    "Image_lose",     "Image_draw",
                                       "Image_finish", "Image_lose_try", "Panel_prize"};
        std::erase_if(shown, [this](const std::string& name) { return !player.isShown(name); });
        EXPECT_EQ(shown, test.shown);
    }
}

TEST_F(BattleOverlayTest, TheLabelsFollowTheKind) {
    enter();
    // Map 2007 appears as floor 7 of the elite dungeon in its hard form.
    play(PVT, {}, 2007);
    EXPECT_EQ(player.text("Label_map"), "Map: Elite Dungeon, floor 7 [Hard]");
    EXPECT_EQ(player.text("Label_bossName"), "Lv.4 Gnash[BOSS]");
    play(PVB, {.blows = 0, .hasEnemy = false});
    EXPECT_EQ(player.text("Label_bossName"), "");
    play(PET, {.stages = 3});
    // The stages follow each other without a tap, and the label counts them.
    player.waitUntil([this] { return player.toasted("Round 2"); }, "the second stage");
    EXPECT_EQ(player.text("Label_bossName"), "Round 2 of 3");
    play(PVP);
    // A fight between players has neither a map nor a boss, so both labels are empty and so is the
    // joined text.
    EXPECT_EQ(player.text("Label_map") + player.text("Label_bossName"), "");
}

TEST_F(BattleOverlayTest, APrizeIsCreditedOnceOnADoubleTapOrWhenANewerFightArrives) {
    enter();
    // Touches the stage directly, so that two taps, or a tap and a new fight, can meet before a
    // frame has run.
    const auto tapWithinTheFrame = [this] {
        for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended})
            player.game().stage.touch(phase, {320, 480});
    };
    play(PVB);
    awaitResult();
    tapWithinTheFrame();
    tapWithinTheFrame();
    player.wait(1);
    EXPECT_EQ(prizesCredited(), 1);

    play(PVB);
    play(PVB);
    // The second fight replaced the first before it ended, yet the first one's prize was still
    // credited: one from above plus this one.
    EXPECT_EQ(prizesCredited(), 2);
    awaitResult();
    tapWithinTheFrame();
    play(PVB);
    player.wait(1);
    // The tap and the new fight both close the third fight, but its prize counts once.
    EXPECT_EQ(prizesCredited(), 3);
    EXPECT_TRUE(overlay().isRunning());
    // Four starts but one result: a fight replaced by a newer one credits its prize without
    // reporting its finish to the caller.
    EXPECT_THAT(calls, ElementsAre("start", "result", "start", "start", "start"));
}

TEST_F(BattleOverlayTest, ACallerMayFailOrStartTheNextFightWhenItsOwnEnds) {
    enter();
    // The finish callback of the first fight starts the second from within, and the second one's
    // callback throws. The overlay must survive both and still close.
    overlay().start2(PVB, 1, ScriptedBattle{}.reply(), {}, [this](const auto&) {
        overlay().start2(PVB, 1, ScriptedBattle{}.reply(), {}, [](const auto&) { throw Error("Broken"); });
    });
    for (int fight = 0; fight < 2; ++fight) {
        awaitResult();
        player.tap(overlay().getResultNode());
    }
    expectClosed();
    EXPECT_EQ(prizesCredited(), 2);
    // Takes the expected error out of the list, so that TearDown() finds it empty.
    EXPECT_THAT(std::exchange(player.errors(), {}), SizeIs(1));
}

TEST_F(BattleOverlayTest, AReplyWithoutABattleOnlyToasts) {
    enter();
    const auto ask = [this](BattleType type, const char* body) {
        player.server().answerNext(std::string(commandName(type)), body);
        overlay().start(
            {.type = type}, [this] { calls.push_back("start"); }, noteFinish());
        player.wait(0.2);
    };
    player.toasts().clear();
    // A refusal with a text shows that text. None of these three replies reaches either callback.
    ask(PVB, R"([1,[0,"No"]])");
    ask(PVB, "[1,[0]]");
    ask(PVB, "");
    EXPECT_THAT(calls, IsEmpty());
    ask(PVSTEALREPLAY, R"([1,[0,"Gone"]])");
    // The replay's caller is told that there is no result, unlike the callers of the boss fights
    // above.
    EXPECT_THAT(calls, ElementsAre("no result"));
    EXPECT_THAT(player.toasts(),
                ElementsAre("No", "A battle error occurred", HasSubstr("could not be loaded")));
    // The start callback may be empty, as in the boss fight test, but an empty finish callback is
    // refused with an Error.
    EXPECT_THROW(overlay().start({.type = PVB}, {}, {}), Error);
    expectClosed();
}

TEST_F(BattleOverlayTest, AfterAnErrorItClosesHoweverTheAlertGoesAway) {
    enter(1);
    // Level 15 brings double speed, so the check of the time scale in expectClosed() has something
    // to undo.
    player.game().contract<BattleContract>().onLvChange(14, 15);
    // In turn: a blow at a missing unit, a unit that cannot be drawn, an unknown map, and a kind
    // the overlay does not play.
    const std::vector<Callback> faults{[this] { play(PVB, {.breaksInPlay = true}); },
                                       [this] { play(PVB, {.breaksAtStart = true}); },
                                       [this] { play(PVB, {}, 999); }, [this] { play(PVE); }};
    // The alert may go by its own button, through another alert, or when the app returns to the
    // foreground.
    const std::vector<Callback> ways{[this] { player.tap("pnl_buttons/btn_close"); },
                                     [this] { player.game().commands.sendCommandAlert("getUinfo"); },
                                     [this] { player.foreground(); }};
    for (const Callback& fault : faults) {
        for (const Callback& removeAlert : ways) {
            fault();
            player.waitUntil([this] { return player.sees("Sorry, battle error"); }, "the alert");
            // Some faults show up only after the fight has begun, so a start may already be noted.
            // Clearing here leaves just what removing the alert causes.
            calls.clear();
            removeAlert();
            player.wait(0.2);
            EXPECT_THAT(calls, ElementsAre("no result"));
            expectClosed();
        }
    }
    // Twelve failed fights, four faults in three ways each, have credited nothing.
    EXPECT_EQ(prizesCredited(), 0);
    player.errors().clear();
}

TEST_F(BattleOverlayTest, SpeedsOpenWithTheLevelAndEndWithTheLogin) {
    enter(0, 14);
    play(PVB, {.blows = 60});
    player.tap("Button_speed");
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(player.toasted("or at Lv.15"));

    // Changes the stored level and reloads the player, as a level gained during a fight would
    // arrive. Dialogs that this opens are cleared away before the next tap.
    const auto reachLevel = [this](int level) {
        player.set("ulv", level);
        player.game().contract<GameUI>().loadUinfo();
        player.wait(0.2);
        player.game().dialogs.doCleanup();
        return timeScale();
    };
    // Crossing a limit switches to the new speed by itself, without a tap.
    EXPECT_EQ(reachLevel(15), 2);
    player.tap("Button_speed");
    EXPECT_TRUE(player.toasted("or at Lv.40"));
    // The tap above found triple speed closed and went back to normal. From 15 to 21 no limit is
    // crossed, so the speed stays at 1.
    EXPECT_EQ(reachLevel(21), 1);
    // Going from 21 to 41 crosses 40 and brings triple speed.
    EXPECT_EQ(reachLevel(41), 3);

    player.game().contract<GameUI>().doExitGame();
    player.waitFor("pnl_login");
    EXPECT_EQ(timeScale(), 1);
    loginResting(player);
    play(PVB);
    // The player is still level 41, but a new login starts at normal speed.
    EXPECT_EQ(timeScale(), 1);
    EXPECT_THAT(calls, ElementsAre("start", "start"));
}

TEST_F(BattleOverlayTest, BelowVipSevenOnlyAReplayCanBeSkipped) {
    enter(6);
    // Sixty blows keep the fight far from its end, so a result could only come from the skip.
    play(PVB, {.blows = 60});
    player.tap("Button_finish");
    EXPECT_TRUE(player.toasted("VIP7"));
    EXPECT_FALSE(overlay().hasShowResult());
    play(PVP_REPLAY, {.blows = 60});
    player.tap("Button_finish");
    EXPECT_TRUE(overlay().hasShowResult());
    // The refused skip sent no payment, and the replay was skipped for free.
    EXPECT_THAT(player.sent("pay5"), IsEmpty());
}

TEST_F(BattleOverlayTest, APaidSkipEndsOnlyTheFightItWasAskedFor) {
    enter(7);
    play(PVB, {.blows = 60});
    player.tap("Button_finish");
    // Replies are held only after the question is open, so it is the payment's reply that comes
    // late.
    player.server().holdReplies();
    player.setAwaitsReplies(false);
    player.tap("btn_yes");
    // A new fight takes the place of the paid one before the reply arrives. The late reply must
    // not end it.
    play(PVB, {.blows = 60});
    player.server().releaseReplies();
    player.setAwaitsReplies(true);
    player.wait(1);
    EXPECT_FALSE(overlay().hasShowResult());

    player.tap("Button_finish");
    player.tap("btn_yes");
    EXPECT_TRUE(overlay().hasShowResult());
    // Both skips were sent to the server, the one that came too late and the one that worked.
    EXPECT_THAT(player.sent("pay5"), SizeIs(2));
}

} // namespace
} // namespace kestrel
