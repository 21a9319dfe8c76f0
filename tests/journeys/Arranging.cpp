/*
 * Sets up accounts, gear and server answers for the journey tests, and runs a step through its two
 * ways of failing. Before login, changes go to the server alone and the client picks them up on
 * entering; after it, new gear is put into both so that they stay in step.
 */
#include "features/battle/Battle.h"
#include "features/battle/replay/ReplayContext.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"

namespace kestrel {

void Journey::tapAll(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        player.tap(path);
}

// The function keeps its own paths but refers to this journey, so it must not outlive it.
std::function<void()> Journey::tapping(std::vector<std::string> paths) {
    return [this, paths = std::move(paths)] { tapAll(paths); };
}

// Runs before, press and after twice, once for each failure, so they must stand being repeated.
void Journey::expectRefusedThenLostChangeNothing(const FailingStep& step,
                                                 const std::function<void()>& unchanged) {
    {
        // The block ends this trace, so that a failure in the second half is labelled "lost" only.
        SCOPED_TRACE("refused");
        // An older toast could otherwise pass for the refusal.
        player.toasts().clear();
        step.before();
        refuseNext(player, step.command);
        step.press();
        player.settle();
        EXPECT_TRUE(player.toasted(step.refusalShown));
        unchanged();
        expectInStepWithServer(player);
        step.after();
    }
    SCOPED_TRACE("lost");
    step.before();
    player.server().goDown();
    step.press();
    player.settle();
    EXPECT_TRUE(player.sees(unreachableServer));
    // The server must be back and the alert closed before the state is checked, since the
    // comparison needs the server and the alert lies over the screen.
    player.server().comeBack();
    game().alerts.closeAlert();
    unchanged();
    expectInStepWithServer(player);
    step.after();
}

void enterAtLevel(Driver& player, int level, const std::string& name) {
    player.server().set(name, "ujob", JobId::warrior);
    player.server().set(name, "ulv", level);
    // Comes before the login, so that idle battles are off from the start.
    pauseIdleLoop(player);
    player.login(name);
}

void pauseIdleLoop(Driver& player) {
    replayContextOf(player.game())->debug.DISABLE_PVE = true;
}

// Before login the piece goes to the account "Ash", so a test that enters under another name would
// not find it.
Whole give(Driver& player, int ceid, const std::function<void(EquipRecord&)>& change) {
    const bool inGame = player.game().user.uid != 0;
    const std::string account = inGame ? player.account() : "Ash";
    const Whole eid = player.server().giveEquipment(account, ceid);
    // Must come before the copy into the client's bag, or the client would get the unchanged
    // piece.
    if (change)
        player.server().edit(account, [&](server::Player& owner) { change(owner.equips.at(eid)); });
    if (inGame)
        player.game().model.inventory.addEquipToBag(player.server().player(account).equips.at(eid));
    return eid;
}

// The payload becomes the second element: a refusal is sent as [1, [0, text]], an answered request
// that says no.
void answerNext(Driver& player, const std::string& command, const std::string& payload) {
    player.server().answerNext(command, "[1, " + payload + "]");
}

void refuseNext(Driver& player, const std::string& command) {
    answerNext(player, command, fmt::format(R"([0, "{}"])", refusal));
}

} // namespace kestrel
