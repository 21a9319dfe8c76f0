// The idle loop never stops, and credits each battle's loot once.
#include "contracts/GameUI.h"
#include "model/Model.h"
#include "tests/journeys/BattleJourney.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

constexpr double hour = 3600;
constexpr auto errorAlert = "Sorry, battle error";

// What the countdown shows until the next request.
std::vector<std::string> countdown(Driver& player) {
    // Collects each new text of the label until another "pve" request goes out. The text found at
    // the start is dropped from the result, as it was there before the count began. A rest of 3
    // seconds thus gives four texts, ending in 0.
    const Node& label = player.game().screens.find(route::BattleUI::name)->root().get("Label_waitMessage");
    const std::size_t requests = player.sent("pve").size();
    std::vector<std::string> shown{label.shownText()};
    const auto watch = [&] {
        if (label.shownText() != shown.back())
            shown.push_back(label.shownText());
        return player.sent("pve").size() > requests;
    };
    player.waitUntil(watch, "the end of the rest", 200);
    return {shown.begin() + 1, shown.end()};
}

// Counts the node itself and its whole subtree, hidden nodes included.
std::size_t countNodes(const Node& node) {
    std::size_t count = 1;
    for (const NodePtr& child : node.children())
        count += countNodes(*child);
    return count;
}

TEST(IdleLoop, AfterEightHoursAwayTheReportOpensAndTheBattlesGoOnInStepWithTheServer) {
    Driver player;
    player.login();
    // One battle is finished before leaving, so the time away begins from a loop that was running.
    awaitBattleEnd(player);
    player.relaunch(8 * hour);
    player.login();

    EXPECT_EQ(player.text("lbl_title"), "Offline Report");
    // The stretch away may be counted a few seconds short of eight hours, so both wordings pass.
    EXPECT_THAT(player.text("lbl_time"), testing::AnyOf(HasSubstr("7h 59m"), HasSubstr("8h")));
    EXPECT_EQ(player.text("lbl_lv1"), "1");
    EXPECT_TRUE(player.game().model.inventory.isFull());
    // Kept from the report's first page, to be compared with the gold on the page of details.
    const std::string gold = player.text("pnl_frame/lbl_coin");
    player.tap("btn_check");
    EXPECT_EQ(player.text("list_info/lbl_coin"), gold);
    EXPECT_THAT(player.text("pnl_fall"), HasSubstr("White gear"));
    player.tap("btn_yes");
    player.tap("btn_yes");

    awaitBattleEnd(player);
    awaitBattleEnd(player);
    expectInStepWithServer(player);
}

TEST(IdleLoop, LeftUnattendedItLosesNoLootAndLeavesNothingBehind) {
    Driver player;
    // Makes room for a quarter of an hour's loot, so that a full bag does not come into play.
    player.set("bag", 200);
    player.login();
    player.tap("btn_battle");
    const Node& page = player.game().screens.find(route::BattleUI::name)->root();
    // Counts at the same point of the cycle each time, two seconds after a battle's end. Counts
    // taken mid-replay would differ by the fighters and effects of the moment.
    const auto remains = [&] {
        awaitBattleEnd(player);
        player.wait(2);
        return std::pair(countNodes(page), player.engine().timers.count());
    };
    const auto atFirst = remains();

    player.wait(hour / 4);
    // More nodes or timers than after the first battle would mean that each battle leaves
    // something behind.
    EXPECT_EQ(remains(), atFirst);
    // In 900 seconds, more than 25 requests mean at most about 36 seconds for each round.
    EXPECT_GT(player.sent("pve").size(), 25U);
    expectInStepWithServer(player);
}

TEST(IdleLoop, EveryFailedRequestEndsInACountdownAndTheNextBattle) {
    struct Case {
        const char* body; // null: the network is down
        std::string message;
        std::size_t seconds;
        // Only the server's refusing envelope opens the transport's alert.
        bool alerts = false;
    };
    const std::string network = "Network error. Retrying in";
    const std::string error = "Battle error. Resting a moment...";
    // A dead network and a body that is not JSON count as network errors and rest 30 seconds. A
    // reply of the wrong shape rests 10. A refusal inside an accepted envelope is shown in its own
    // words, and a "pvequick" reply rests just 5.
    for (const Case& test :
         {Case{nullptr, network, 30}, Case{"<html>", network, 30}, Case{"", error, 10},
          Case{R"([0,"Broken"])", error, 10, true}, Case{"[7]", error, 10}, Case{"[]", error, 10},
          Case{R"([1,[0,"Not yet"]])", "Not yet", 10}, Case{"[1,[0]]", "", 10},
          Case{R"([1,[1,{"type":"pvequick"}]])", "Searching for enemies", 5}}) {
        // A null body cannot be made into a trace message, so the case without network gets a word
        // of its own.
        SCOPED_TRACE(test.body ? test.body : "down");
        Driver player;
        // The login must not start the loop, or its first request would go out before the answer
        // is arranged.
        loginResting(player);
        test.body ? player.server().answerNext("pve", test.body) : player.server().goDown();
        startIdling(player);
        // The first request has failed by now. The server has to be up again before the countdown
        // ends, or the next battle would fail as well.
        player.server().comeBack();
        EXPECT_EQ(player.sees("Server error: Broken"), test.alerts);
        EXPECT_EQ(player.game().alerts.isShowing(), test.alerts);

        const std::vector<std::string> shown = countdown(player);
        // Both ends are shown: 30 seconds give 31 texts, from 30 down to 0.
        ASSERT_THAT(shown, SizeIs(test.seconds + 1));
        EXPECT_EQ(shown.front(), fmt::format("{} {}", test.message, test.seconds));
        EXPECT_EQ(shown.back(), test.message + " 0");
        awaitBattleEnd(player);
        // A weapon in the bag shows that the battle after the failure really paid its loot.
        EXPECT_TRUE(player.game().model.inventory.hasWeapon());
        expectInStepWithServer(player);
    }
}

TEST(IdleLoop, EachRefusingEnvelopeTakesThePlaceOfTheLastOnesAlert) {
    Driver player;
    loginResting(player);
    player.server().answerNext("pve", R"([0,"First"])");
    player.server().answerNext("pve", R"([0,"Second"])");
    startIdling(player);
    // The first refusal rests for 10 seconds, so the second request falls within these 12.
    awaitRequests(player, 1, 12);
    player.settle();

    EXPECT_TRUE(player.sees("Server error: Second"));
    EXPECT_FALSE(player.sees("Server error: First"));
    const auto isAlert = [](const NodePtr& node) { return node->order() == ZORDER::ALERT; };
    // The text alone would not reveal an older alert hidden beneath the new one, so the scene's
    // children on the alert layer are counted.
    EXPECT_EQ(std::ranges::count_if(player.game().stage.scene().children(), isAlert), 1);
    EXPECT_EQ(countdown(player).front(), "Battle error. Resting a moment... 10");
}

TEST(IdleLoop, ItRestsForWhatIsLeftOfTheAllowedTimeWithinBounds) {
    struct Case {
        int allowed;
        double clockJump;
        int least;
        int most;
    };
    // The rest lies between 3 and 60 seconds. Of 20 allowed seconds the replay uses up 3 to 4,
    // leaving 16 or 17. A clock set eight hours ahead makes the time seem long past, which gives
    // the least rest, and one set back gives the most.
    for (const Case test : {Case{0, 0, 3, 3}, Case{20, 0, 16, 17}, Case{120, 0, 60, 60},
                            Case{20, 8 * hour, 3, 3}, Case{20, -8 * hour, 60, 60}}) {
        Driver player;
        loginResting(player);
        player.server().answerNext("pve", ScriptedBattle{.allowedSeconds = test.allowed}.body());
        startIdling(player);
        // The jump comes after the battle has begun, so its start and its end are read from clocks
        // that disagree.
        player.clock().jumpWall(test.clockJump);
        // The texts include the closing 0, so there is one more of them than seconds.
        const auto rest = std::ssize(countdown(player)) - 1;
        EXPECT_GE(rest, test.least) << test.allowed;
        EXPECT_LE(rest, test.most) << test.allowed;
    }
}

TEST(IdleLoop, AWallClockThatJumpsEitherWayDoesNotStopIt) {
    Driver player;
    player.login();
    // The jumps add up to zero: eight hours ahead, back to the true time, eight hours behind, and
    // back again.
    for (const double jump : {8 * hour, -8 * hour, -8 * hour, 8 * hour}) {
        player.wait(1);
        player.clock().jumpWall(jump);
        awaitBattleEnd(player);
        awaitBattleEnd(player);
        expectInStepWithServer(player);
    }
}

TEST(IdleLoop, ReturningToTheForegroundAtAnyMomentCreditsTheLootOnce) {
    Driver player;
    loginResting(player);
    // The replay starts at 0.5 seconds, ends at 3.5 and is finished at 4.5.
    for (double moment = 0; moment < 5.5; moment += 0.25) {
        const Whole before = stonesOf(player);
        player.server().answerNext("pve", ScriptedBattle{}.body());
        startIdling(player);
        // Paused once this battle is under way, so the next one cannot add stones of its own to
        // the count.
        pauseIdleLoop(player);
        player.wait(moment);
        player.foreground();
        // The second return must find the loot already credited and add nothing.
        player.foreground();
        // Up to this moment the replay may not have begun, so the loot is not yet expected at
        // once. The later check covers these moments too.
        if (moment > 0.5) {
            EXPECT_EQ(stonesOf(player), before + ScriptedBattle::stones) << "at once, at " << moment;
        }
        // Long enough for a replay still running to reach its end, where it could credit the loot
        // a second time.
        player.wait(10);
        EXPECT_EQ(stonesOf(player), before + ScriptedBattle::stones) << moment;
    }
}

TEST(IdleLoop, ReturningToTheForegroundCutsARestShort) {
    Driver player;
    loginResting(player);
    // This answer would normally mean a rest of 30 seconds, so a request within 2.2 shows that the
    // return ended it.
    player.server().answerNext("pve", "<html>");
    startIdling(player);
    player.foreground();
    awaitRequests(player, 1, 2.2);
}

TEST(IdleLoop, AfterABattleErrorItGoesOnHoweverTheAlertGoesAway) {
    // The alert may be closed by its button, pushed aside by a command's alert or by another
    // message, or left behind by a return to the foreground. The loop must not depend on the
    // button being pressed.
    const std::vector<std::function<void(Driver&)>> ways{
        [](Driver& player) { player.tap("pnl_buttons/btn_close"); },
        [](Driver& player) { player.game().commands.sendCommandAlert("getUinfo"); },
        [](Driver& player) { player.game().alerts.ok("Another", {}); },
        [](Driver& player) { player.foreground(); }};
    for (const ScriptedBattle& broken :
         {ScriptedBattle{.breaksInPlay = true}, ScriptedBattle{.breaksAtStart = true}}) {
        for (const auto& removeAlert : ways) {
            // The broken battle raises an error, which the driver has to tolerate here. It is
            // counted at the end instead.
            Driver player({.toleratesErrors = true});
            loginResting(player);
            player.server().answerNext("pve", broken.body());
            startIdling(player);
            player.waitUntil([&] { return player.sees(errorAlert); }, "the alert");
            player.wait(0.5);
            removeAlert(player);
            awaitRequests(player, 1, 7);
            awaitBattleEnd(player);
            EXPECT_TRUE(player.game().model.inventory.hasWeapon());
            // Exactly one error: the broken battle is not played again, and the next one runs
            // without any.
            EXPECT_THAT(player.errors(), SizeIs(1));
        }
    }
}

TEST(IdleLoop, AnErrorInTheFinishKeepsTheLootAndEndsTheReplay) {
    Driver player({.toleratesErrors = true});
    loginResting(player);
    const Whole before = stonesOf(player);
    player.server().answerNext("pve", ScriptedBattle{}.body());
    startIdling(player);
    player.waitUntil([&] { return player.sees("Ash"); }, "the hero");
    // The finish needs this picture, so taking it away mid-replay makes the error strike there,
    // after the fight itself has gone well.
    player.game().screens.find(route::BattleUI::name)->root().get("Image_result").removeFromParent();

    // The loot must be credited although the finish failed, and the hero must be gone from the
    // stage.
    EXPECT_EQ(countdown(player).front(), "Battle error. Resting a moment... 30");
    EXPECT_EQ(stonesOf(player), before + ScriptedBattle::stones);
    EXPECT_FALSE(player.sees("Ash"));
}

TEST(IdleLoop, APieceAmongThePrizeItemsEntersTheBag) {
    Driver player;
    loginResting(player);
    // The second entry holds an object where the first has a number: such a count is a piece of
    // equipment and must go among the pieces, not the stacked items.
    const char* items =
        R"([{"itemid":14,"count":2},{"itemid":6,"count":{"eid":901,"ceid":11010,"etype":1}}])";
    player.server().answerNext("pve", ScriptedBattle{.items = items}.body());
    startIdling(player);
    awaitBattleEnd(player);
    EXPECT_NE(player.game().user.findEquip(901), nullptr);
    EXPECT_EQ(player.game().model.inventory.getItemCount(ItemId::mountStone), 2);
}

TEST(IdleLoop, ABulkSaleDuringABattleLeavesNoGhostOfItsDrop) {
    Driver player;
    player.login();
    Game& game = player.game();
    // Sent while the first battle is still playing. The server sells that battle's drop too, so
    // the client must not put it in the bag when the replay ends.
    game.commands.sendCommand("sellEquipByStar", {Quality::green}, [&game](const Value& reply) {
        EXPECT_TRUE(game.model.inventory.doDoSellMulti(reply, Quality::green));
    });
    awaitBattleEnd(player);
    EXPECT_FALSE(game.model.inventory.hasWeapon());
    expectInStepWithServer(player);
}

TEST(IdleLoop, NothingOfALoopOutlivesItsLogin) {
    Driver player;
    player.login();
    player.wait(1);
    player.game().contract<GameUI>().doExitGame();
    player.waitFor("pnl_login");
    // Clears the record of commands, so that the checks below see just what is sent after the
    // logout.
    player.forgetCommands();
    // Longer than the longest rest of 60 seconds, so a timer that outlived the logout would have
    // sent its request by now.
    player.wait(90);
    EXPECT_THAT(player.commandNames(), IsEmpty());

    player.login();
    awaitBattleEnd(player);
    // A loop surviving from the first login would send a second request beside the new one.
    EXPECT_THAT(player.sent("pve"), SizeIs(1));
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
