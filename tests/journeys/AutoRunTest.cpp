// An automatic run: one step in flight at a time, and each of the ways in which it ends.
#include "ui/AutoRun.h"
#include "engine/layout/Layouts.h"
#include "tests/journeys/Journey.h"

#include <optional>

namespace kestrel {
namespace {

// A step that changes nothing: the hero's power, read again.
struct ReadPower {
    static constexpr auto name = "getZhanli";
    struct Reply {
        Whole power = 0;
    };
    // Takes the second element of the reply, counting from 1; a text such as "strong" there is
    // unreadable and ends the run.
    static Reply read(const ReplyReader& reply) { return {reply[2].whole()}; }
};

// A view on the screen that owns a run.
class Runner final : public View {
public:
    Runner(Game& game, Node& page) : View(game) { ui = page; }
    void create() override {}

    // Bound to its view, so that hiding the view's page ends the run.
    AutoRun run{*this};
};

class AutoRunning : public Journey {
protected:
    AutoRunning() {
        enterAtLevel(player, 20);
        page = game().layouts.load("res/ui/toolkit-sample.json");
        game().stage.scene().addChild(page, ZORDER::DIALOG);
        runner.emplace(game(), *page);
        // Forgets what entering the game has sent, so that the tests count only the run's own
        // steps.
        player.forgetCommands();
    }

    // Ends as finished after `mostSteps` steps, or once `lastStep` has been answered.
    void start(int mostSteps = AutoRun::unlimited, int lastStep = 0) {
        // The reply is counted by onReply before goesOn is asked. With the default lastStep of 0
        // the two numbers cannot match, so the run goes on until something else ends it.
        runner->run.start(AutoRun::Steps<ReadPower>{
            .interval = 0.5,
            .next = [] { return ReadPower{}; },
            .onReply = [this](const ReadPower::Reply&) { ++replies; },
            .goesOn = [this, lastStep](const ReadPower::Reply&) { return replies != lastStep; },
            .mostSteps = mostSteps,
            .onEnd = [this](RunEnd end) { ends.push_back(end); }});
    }

    // Declared before the runner and so destroyed after it: the page outlives the view that uses
    // it.
    NodePtr page;
    std::optional<Runner> runner;
    int replies = 0;
    std::vector<RunEnd> ends;
};

TEST_F(AutoRunning, ItEndsAtItsLastStepOrAtTheCallersConditionAndStopEndsItQuietly) {
    start(3);
    player.wait(5);
    EXPECT_THAT(player.sent("getZhanli"), SizeIs(3));
    EXPECT_EQ(replies, 3);
    EXPECT_THAT(ends, ElementsAre(RunEnd::finished));
    EXPECT_FALSE(runner->run.running());

    // The count of replies carries on from 3, so this run ends after two more steps, at 5.
    start(AutoRun::unlimited, 5);
    player.wait(5);
    EXPECT_EQ(replies, 5);
    EXPECT_THAT(ends, ElementsAre(RunEnd::finished, RunEnd::finished));

    start();
    // With an interval of 0.5 there are steps at 0.5 and 1.0 seconds, which brings the replies
    // from 5 to 7. The first step also waits for its interval.
    player.wait(1.2);
    runner->run.stop();
    player.wait(3);
    EXPECT_EQ(replies, 7);
    EXPECT_THAT(ends, SizeIs(2)) << "stop() calls no onEnd";
}

TEST_F(AutoRunning, AStepWaitsForTheLastOnesAnswerWhichStillArrivesAfterAStop) {
    // The replies are held back and the driver is told not to wait for them, so that time can pass
    // with a step still unanswered.
    player.server().holdReplies();
    player.setAwaitsReplies(false);
    start();
    // Long enough for several intervals, yet only one command goes out.
    player.wait(3);
    EXPECT_THAT(player.sent("getZhanli"), SizeIs(1));
    EXPECT_TRUE(runner->run.stepInFlight());
    // Stopping does not take back the step in flight: its reply still reaches onReply, but the run
    // does not go on and onEnd is not called.
    runner->run.stop();
    player.server().releaseReplies();
    player.setAwaitsReplies(true);
    player.settle();
    EXPECT_EQ(replies, 1);
    EXPECT_FALSE(runner->run.stepInFlight());
    EXPECT_THAT(ends, IsEmpty());
}

TEST_F(AutoRunning, ARefusalALostNetworkAnUnreadableReplyOrAHiddenViewEndsIt) {
    // Each of the four runs is ended by its own cause before the next starts, so the order of the
    // ends at the bottom matches the order here.
    refuseNext(player, "getZhanli");
    start();
    player.wait(2);
    EXPECT_TRUE(player.toasted(refusal));

    player.server().goDown();
    start();
    player.wait(2);
    // The server returns only after the run has ended, so that the lost step is not answered after
    // all.
    player.server().comeBack();
    EXPECT_TRUE(player.sees(unreachableServer));
    game().alerts.closeAlert();

    answerNext(player, "getZhanli", R"([1, "strong"])");
    start();
    player.wait(2);
    EXPECT_TRUE(player.sees("The server's answer could not be read. Please try again later."));
    game().alerts.closeAlert();

    start();
    // Hidden before the first interval is over, so this run sends nothing.
    page->setVisible(false);
    player.wait(2);

    EXPECT_EQ(replies, 0);
    // A lost network and an unreadable reply both end as failed; only the server's own no counts
    // as refused.
    EXPECT_THAT(ends, ElementsAre(RunEnd::refused, RunEnd::failed, RunEnd::failed, RunEnd::hidden));
    // Three commands from four runs: the refused, the lost and the unreadable one.
    EXPECT_THAT(player.sent("getZhanli"), SizeIs(3));
}

} // namespace
} // namespace kestrel
